#pragma once

#include "platform/loop/event_loop.h"
#include "platform/loop/owner.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace olv {

// How a download ended.
struct HttpResult {
    // No complete response arrived (no connection, timeout, TLS failure, an address
    // that is not permitted), or the file could not be written.
    bool isError = false;
    long status = 0;     // the HTTP status of the response; 0 without one
    std::string message; // what went wrong, for the console
};

struct HttpTimeouts {
    int64_t connectMs = 15000;
    int64_t totalMs = 60000;
};

// HTTP GET of an address into a file, through libcurl's multi interface driven
// from the loop's frames; nothing blocks the loop. The body goes into a temporary
// file beside the target, which is renamed onto the target once the response is
// complete, whatever its status; a failed transfer leaves the target untouched.
// The end arrives as work posted on the loop; when the request's owner (or this
// client) is gone by then, the transfer is dropped and nothing is called.
// TLS peers and host names are verified. libcurl is opened with the first download;
// when it cannot be, every download ends as an error.
class HttpClient {
public:
    using RequestId = uint64_t;
    using Completion = std::function<void(const HttpResult&)>;

    explicit HttpClient(EventLoop& loop);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // `target` is a full path, formed by the caller (Files::pathFor).
    RequestId download(const std::string& url, const std::filesystem::path& target, Completion onDone,
                       const Owner& owner);
    // Drops a running request: its temporary file is removed, nothing is called.
    void cancel(RequestId id);

    void setTimeouts(HttpTimeouts timeouts) { timeouts_ = timeouts; } // for later requests
    HttpTimeouts timeouts() const { return timeouts_; }
    std::size_t activeCount() const { return transfers_.size(); }

    // Moves the transfers on; the loop's frames call it.
    void poll();
    // Waits up to `maxMs` for network activity of the running transfers (headless
    // hosts, whose virtual time would otherwise outrun the network).
    void waitForActivity(int maxMs);
    // Runs the transfers until none is left or `maxRealMs` of real time have passed;
    // their ends are posted on the loop as usual. For headless hosts, on which a
    // download takes no virtual time.
    void waitUntilIdle(int64_t maxRealMs);

private:
    struct Transfer;
    struct Curl; // the opened libcurl and its transfer set

    // Opens libcurl once; false (with `error`) when it cannot.
    bool openCurl(std::string& error);
    bool start(Transfer& transfer, const std::string& url);
    void finish(RequestId id, int curlCode);
    void drop(Transfer& transfer);
    void deliver(const Transfer& transfer, HttpResult result);

    std::unique_ptr<Curl> curl_; // first: torn down after the transfers
    EventLoop& loop_;
    HttpTimeouts timeouts_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    Owner owner_; // last: dies first
};

} // namespace olv
