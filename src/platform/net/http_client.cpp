/*
 * Runs downloads on one libcurl multi handle that the loop's frames move on. download() checks the
 * address, opens a temporary file and enters the transfer in transfers_; poll() lets libcurl work
 * and passes each ended transfer to finish(), which settles the file. Results and early refusals
 * alike leave through deliver(), which posts them on the loop. cancel(), a dead owner and the
 * destructor use drop() instead, which reports nothing.
 */
#include "platform/net/http_client.h"

#include "platform/net/curl_library.h"
#include "platform/net/download_address.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <vector>

namespace olv {

namespace {

struct EasyDeleter {
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    void operator()(CURL* easy) const { cleanup(easy); }
};
struct MultiDeleter {
    decltype(&curl_multi_cleanup) cleanup = nullptr;
    void operator()(CURLM* multi) const { cleanup(multi); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Loopback addresses never go through a proxy.
constexpr const char* noProxyHosts = "localhost,127.0.0.0/8,::1";

size_t writeBody(char* data, size_t size, size_t count, void* file)
{
    // A count below what libcurl passed in makes it end the transfer with a write error, so a full
    // disk reaches finish() as a failure.
    return std::fwrite(data, 1, size * count, static_cast<std::FILE*>(file));
}

} // namespace

// Must not move while it runs: libcurl keeps pointers to the error buffer and to the Transfer
// itself, hence the unique_ptr in the map.
struct HttpClient::Transfer {
    RequestId id = 0;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<std::FILE, FileCloser> file;
    std::filesystem::path temp;
    std::filesystem::path target;
    Completion onDone;
    OwnerToken owner;
    std::array<char, CURL_ERROR_SIZE> error{};
};

struct HttpClient::Curl {
    std::unique_ptr<CurlLibrary> library;
    std::unique_ptr<CURLM, MultiDeleter> multi; // after the library: it goes first

    const CurlFunctions& f() const { return library->functions(); }
};

HttpClient::HttpClient(EventLoop& loop) : loop_(loop)
{
    loop_.addFrameListener(
        [this](double) {
            poll();
            if (!transfers_.empty()) { // a quiet loop still moves the transfers on
                loop_.wantFrameAt(loop_.now() + 1000 / EventLoop::framesPerSecond);
            }
            return false; // their ends are posted work, which counts as a change
        },
        owner_);
}

HttpClient::~HttpClient()
{
    // Only detaches the handles and deletes the files; the handles are freed with transfers_,
    // while curl_ still holds the library.
    for (auto& [id, transfer] : transfers_) {
        drop(*transfer);
    }
}

HttpClient::RequestId HttpClient::download(const std::string& url, const std::filesystem::path& target,
                                           Completion onDone, const Owner& owner)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->target = target;
    transfer->temp = target;
    // The id keeps downloads to the same target apart: "a.png" with id 3 is written to
    // "a.png.part3". Being in the same directory, it can be renamed onto the target without a
    // copy.
    transfer->temp += ".part" + std::to_string(transfer->id);
    transfer->onDone = std::move(onDone);
    transfer->owner = owner.token();
    const RequestId id = transfer->id;
    std::string error;
    if (!openCurl(error)) {
        // The failure is posted, so the caller has the id before its completion runs. The id is
        // not in transfers_, so cancel() cannot stop this completion.
        deliver(*transfer, {.isError = true, .message = error});
        return id;
    }
    if (!isPermittedDownloadAddress(curl_->f(), url)) {
        deliver(*transfer, {.isError = true, .message = "address not permitted: " + url});
        return id;
    }
    if (!start(*transfer, url)) {
        return id;
    }
    // Must come before poll(), which returns at once on an empty map, and finish(), which looks
    // the id up.
    transfers_.emplace(id, std::move(transfer));
    poll(); // a refused connection or a bad host may end at once; the end is still posted
    return id;
}

bool HttpClient::openCurl(std::string& error)
{
    if (curl_) {
        return true;
    }
    std::unique_ptr<CurlLibrary> library = CurlLibrary::load(error);
    if (!library) {
        return false;
    }
    const CurlFunctions& f = library->functions();
    std::unique_ptr<CURLM, MultiDeleter> multi(f.multiInit(), MultiDeleter{f.multiCleanup});
    if (!multi) {
        error = "libcurl could not make a transfer set";
        return false;
    }
    // Set only when both parts exist; after a failure curl_ stays null and the next download tries
    // again.
    curl_ = std::make_unique<Curl>(Curl{std::move(library), std::move(multi)});
    return true;
}

bool HttpClient::start(Transfer& t, const std::string& url)
{
    const CurlFunctions& f = curl_->f();
    t.file.reset(std::fopen(t.temp.c_str(), "wb"));
    t.easy = std::unique_ptr<CURL, EasyDeleter>(f.easyInit(), EasyDeleter{f.easyCleanup});
    if (!t.file || !t.easy) {
        std::error_code ignored;
        std::filesystem::remove(t.temp, ignored);
        deliver(t, {.isError = true, .message = "cannot write " + t.temp.string()});
        return false;
    }
    CURL* e = t.easy.get();
    f.easySetopt(e, CURLOPT_URL, url.c_str());
    // Redirects are not turned on, so a 3xx response is itself the result and only the checked
    // address is fetched.
    f.easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    f.easySetopt(e, CURLOPT_NOPROXY, noProxyHosts);
    f.easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    f.easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    f.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    // easySetopt is variadic and reads a long here, so the int64_t has to be converted.
    f.easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connectMs));
    f.easySetopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.totalMs));
    f.easySetopt(e, CURLOPT_USERAGENT, "olvapp");
    f.easySetopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    f.easySetopt(e, CURLOPT_WRITEDATA, t.file.get());
    f.easySetopt(e, CURLOPT_ERRORBUFFER, t.error.data());
    // Lets poll() get from an ended easy handle back to its Transfer.
    f.easySetopt(e, CURLOPT_PRIVATE, &t);
    f.multiAddHandle(curl_->multi.get(), e);
    return true;
}

void HttpClient::cancel(RequestId id)
{
    const auto it = transfers_.find(id);
    // An ended request has already left the map, so a completion that is already posted still
    // arrives.
    if (it == transfers_.end()) {
        return;
    }
    drop(*it->second);
    transfers_.erase(it);
}

void HttpClient::poll()
{
    // Also covers the time before the first download, when curl_ is null.
    if (transfers_.empty()) {
        return;
    }
    // Requests whose owner is gone are dropped unheard.
    std::erase_if(transfers_, [this](auto& entry) {
        if (!entry.second->owner.expired()) {
            return false;
        }
        drop(*entry.second);
        return true;
    });
    const CurlFunctions& f = curl_->f();
    int running = 0;
    f.multiPerform(curl_->multi.get(), &running);
    // Ids and codes are collected first because finish() removes handles from the multi handle,
    // which invalidates the messages libcurl returned.
    std::vector<std::pair<RequestId, int>> ended;
    int queued = 0;
    while (CURLMsg* msg = f.multiInfoRead(curl_->multi.get(), &queued)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* t = nullptr;
        f.easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t != nullptr) {
            ended.emplace_back(t->id, static_cast<int>(msg->data.result));
        }
    }
    for (const auto& [id, code] : ended) {
        finish(id, code);
    }
}

void HttpClient::finish(RequestId id, int curlCode)
{
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) {
        return;
    }
    // Taken out of the map but kept alive to the end of this function, as deliver() still reads
    // it.
    const std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    const CurlFunctions& f = curl_->f();
    long status = 0;
    f.easyGetinfo(t->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    f.multiRemoveHandle(curl_->multi.get(), t->easy.get());
    // Closing writes out the buffered rest, so a full disk may show only here. release() keeps
    // FileCloser from closing the file twice.
    const bool written = std::fclose(t->file.release()) == 0;
    HttpResult result{.status = status};
    std::error_code failed;
    // The HTTP status plays no part: a complete 404 response is renamed onto the target and
    // reported with status 404 and isError false.
    if (curlCode == CURLE_OK && written) {
        std::filesystem::rename(t->temp, t->target, failed);
        if (failed) {
            result.isError = true;
            result.message = "cannot rename onto " + t->target.string() + ": " + failed.message();
        }
    } else {
        result.isError = true;
        // A failed close comes first; libcurl may leave its error buffer empty, and then the
        // general text for the code is used.
        result.message = !written                ? "cannot write " + t->temp.string()
                         : t->error[0] != '\0' ? std::string(t->error.data())
                                                : f.easyStrerror(static_cast<CURLcode>(curlCode));
    }
    if (result.isError) {
        std::filesystem::remove(t->temp, failed);
    }
    deliver(*t, std::move(result));
}

// Leaves the map entry to the caller, since poll() and the destructor call this while going
// through transfers_.
void HttpClient::drop(Transfer& t)
{
    if (t.easy) {
        curl_->f().multiRemoveHandle(curl_->multi.get(), t.easy.get());
    }
    t.file.reset();
    std::error_code ignored;
    std::filesystem::remove(t.temp, ignored);
}

void HttpClient::deliver(const Transfer& t, HttpResult result)
{
    if (result.isError) {
        std::fprintf(stderr, "olvapp: download failed: %s\n", result.message.c_str());
    }
    // Holds copies because the Transfer may be gone when this runs. The token is tested then, so
    // an owner that died after the post hears nothing.
    loop_.post([owner = t.owner, onDone = t.onDone, result = std::move(result)] {
        if (!owner.expired() && onDone) {
            onDone(result);
        }
    }, owner_);
}

void HttpClient::waitForActivity(int maxMs)
{
    // With no transfers the poll would just wait out maxMs, and curl_ may be null.
    if (!transfers_.empty()) {
        curl_->f().multiPoll(curl_->multi.get(), nullptr, 0, maxMs, nullptr);
    }
}

void HttpClient::waitUntilIdle(int64_t maxRealMs)
{
    // Real time, since a virtual clock would not advance in this loop. Transfers left at the end
    // stay active.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxRealMs);
    poll();
    while (!transfers_.empty() && std::chrono::steady_clock::now() < end) {
        // Short waits keep the time limit checked, so it is overrun by little more than 10 ms of
        // waiting.
        waitForActivity(10);
        poll();
    }
}

} // namespace olv
