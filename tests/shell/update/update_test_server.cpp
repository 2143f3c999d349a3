/*
 * Answers two fixed paths over real HTTP from contents the test can replace while the server runs.
 * The constructor registers the handlers, binds a port, starts the listening thread and returns
 * once the server runs. Requests are handled off the test's thread, so mutex_ guards the files and
 * the counters.
 */
#include "shell/update/update_test_server.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace olv::testing {

UpdateTestServer::UpdateTestServer()
{
    server_.Get("/olvapp-status.txt",
                [this](const httplib::Request&, httplib::Response& res) { serve(status_, statusRequests_, res); });
    server_.Get("/olvapp-database.sqlite",
                [this](const httplib::Request&, httplib::Response& res) { serve(database_, databaseRequests_, res); });
    server_.set_keep_alive_max_count(1); // so that stopping never waits for an idle connection
    // Binding before the thread starts fixes port_ before url() can be called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) { // a stop before the server runs would be lost
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

UpdateTestServer::~UpdateTestServer()
{
    server_.stop();
    // Destroying a std::thread that is still joinable would terminate the process.
    thread_.join();
}

std::string UpdateTestServer::url() const
{
    return "http://127.0.0.1:" + std::to_string(port_);
}

void UpdateTestServer::setStatus(File file)
{
    std::lock_guard lock(mutex_);
    status_ = std::move(file);
}

void UpdateTestServer::setDatabase(File file)
{
    std::lock_guard lock(mutex_);
    database_ = std::move(file);
}

int UpdateTestServer::statusRequests() const
{
    std::lock_guard lock(mutex_);
    return statusRequests_;
}

int UpdateTestServer::databaseRequests() const
{
    std::lock_guard lock(mutex_);
    return databaseRequests_;
}

// The file comes by reference and is read under the lock, so status and body stem from the same
// set call. Error replies count as requests too.
void UpdateTestServer::serve(const File& file, int& requests, httplib::Response& res)
{
    std::lock_guard lock(mutex_);
    ++requests;
    res.status = file.status;
    res.set_content(file.body, "application/octet-stream");
}

std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace olv::testing
