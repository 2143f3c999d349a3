#include "platform/net/http_client.h"

#include "platform/net/download_address.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <vector>

namespace olv {

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Loopback addresses never go through a proxy.
constexpr const char* noProxyHosts = "localhost,127.0.0.0/8,::1";

size_t writeBody(char* data, size_t size, size_t count, void* file)
{
    return std::fwrite(data, 1, size * count, static_cast<std::FILE*>(file));
}

} // namespace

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

HttpClient::CurlGlobal::CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
HttpClient::CurlGlobal::~CurlGlobal() { curl_global_cleanup(); }

void HttpClient::MultiDeleter::operator()(void* multi) const { curl_multi_cleanup(multi); }

HttpClient::HttpClient(EventLoop& loop) : loop_(loop), multi_(curl_multi_init())
{
    loop_.addFrameListener([this](double) { poll(); }, owner_);
}

HttpClient::~HttpClient()
{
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
    transfer->temp += ".part" + std::to_string(transfer->id);
    transfer->onDone = std::move(onDone);
    transfer->owner = owner.token();
    const RequestId id = transfer->id;
    if (!isPermittedDownloadAddress(url)) {
        deliver(*transfer, {.isError = true, .message = "address not permitted: " + url});
        return id;
    }
    if (!start(*transfer, url)) {
        return id;
    }
    transfers_.emplace(id, std::move(transfer));
    poll(); // a refused connection or a bad host may end at once; the end is still posted
    return id;
}

bool HttpClient::start(Transfer& t, const std::string& url)
{
    t.file.reset(std::fopen(t.temp.c_str(), "wb"));
    t.easy.reset(curl_easy_init());
    if (!t.file || !t.easy || !multi_) {
        std::error_code ignored;
        std::filesystem::remove(t.temp, ignored);
        deliver(t, {.isError = true, .message = "cannot write " + t.temp.string()});
        return false;
    }
    CURL* e = t.easy.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOPROXY, noProxyHosts);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connectMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.totalMs));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "olvapp");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.file.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error.data());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_multi_add_handle(multi_.get(), e);
    return true;
}

void HttpClient::cancel(RequestId id)
{
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) {
        return;
    }
    drop(*it->second);
    transfers_.erase(it);
}

void HttpClient::poll()
{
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
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    std::vector<std::pair<RequestId, int>> ended;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_.get(), &queued)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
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
    const std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    long status = 0;
    curl_easy_getinfo(t->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi_.get(), t->easy.get());
    const bool written = std::fclose(t->file.release()) == 0;
    HttpResult result{.status = status};
    std::error_code failed;
    if (curlCode == CURLE_OK && written) {
        std::filesystem::rename(t->temp, t->target, failed);
        if (failed) {
            result.isError = true;
            result.message = "cannot rename onto " + t->target.string() + ": " + failed.message();
        }
    } else {
        result.isError = true;
        result.message = !written                ? "cannot write " + t->temp.string()
                         : t->error[0] != '\0' ? std::string(t->error.data())
                                                : curl_easy_strerror(static_cast<CURLcode>(curlCode));
    }
    if (result.isError) {
        std::filesystem::remove(t->temp, failed);
    }
    deliver(*t, std::move(result));
}

void HttpClient::drop(Transfer& t)
{
    if (t.easy) {
        curl_multi_remove_handle(multi_.get(), t.easy.get());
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
    loop_.post([owner = t.owner, onDone = t.onDone, result = std::move(result)] {
        if (!owner.expired() && onDone) {
            onDone(result);
        }
    }, owner_);
}

void HttpClient::waitForActivity(int maxMs)
{
    if (!transfers_.empty()) {
        curl_multi_poll(multi_.get(), nullptr, 0, maxMs, nullptr);
    }
}

void HttpClient::waitUntilIdle(int64_t maxRealMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxRealMs);
    poll();
    while (!transfers_.empty() && std::chrono::steady_clock::now() < end) {
        waitForActivity(10);
        poll();
    }
}

} // namespace olv
