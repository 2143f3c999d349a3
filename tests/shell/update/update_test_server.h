#pragma once

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace olv::testing {

// The update server as a real HTTP server on 127.0.0.1, in a thread of its own. It
// serves /olvapp-status.txt and /olvapp-database.sqlite with the status and body
// set last; requests to other paths get 404.
class UpdateTestServer {
public:
    struct File {
        int status = 200;
        std::string body;
    };

    UpdateTestServer();
    ~UpdateTestServer();
    UpdateTestServer(const UpdateTestServer&) = delete;
    UpdateTestServer& operator=(const UpdateTestServer&) = delete;

    // The base address, without a trailing slash.
    std::string url() const;

    void setStatus(File file);
    void setDatabase(File file);
    int statusRequests() const;
    int databaseRequests() const;

private:
    void serve(const File& file, int& requests, httplib::Response& res);

    httplib::Server server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    File status_;
    File database_;
    int statusRequests_ = 0;
    int databaseRequests_ = 0;
    std::thread thread_;
};

// The whole content of a file, for a body the server is to serve.
std::string contentOf(const std::filesystem::path& path);

} // namespace olv::testing
