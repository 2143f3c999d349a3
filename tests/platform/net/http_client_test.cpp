/*
 * Downloads files through HttpClient from a real server on the loopback interface and checks both
 * the reported result and what is left on disk. The server answers in its own thread, while the
 * client's callbacks arrive when the test advances the event loop. The loop runs on virtual time,
 * but transfers and timeouts take real time, so fetch alternates between waiting for network
 * activity and advancing. Further tests cover which addresses may be downloaded at all and how the
 * curl library is loaded.
 */
#include "platform/loop/clock.h"
#include "platform/loop/event_loop.h"
#include "platform/net/download_address.h"
#include "platform/net/http_client.h"

#include <httplib.h>

#include <memory>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace olv {
namespace {

namespace fs = std::filesystem;

// A real HTTP server on 127.0.0.1 in a thread of its own (HTTPS when given an SSL server).
class TestServer {
public:
    // Routes are registered before the thread starts, so the server never runs with a half-filled
    // table.
    explicit TestServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                        std::string scheme = "http")
        : server_(std::move(server)), scheme_(std::move(scheme))
    {
        server_->Get("/olvapp-status.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("123\r\n", "text/plain");
        });
        server_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server_->Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("<html>error page</html>", "text/html");
        });
        // Holds the answer back for about 3 seconds (300 × 10 ms), in short sleeps so that a
        // stopping server need not sit out the rest.
        server_->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !stopping_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            res.set_content("late", "text/plain");
        });
        server_->set_keep_alive_max_count(1); // so that stopping never waits for an idle connection
        // Binding happens here, before the thread starts, so the port is known to url as soon as
        // the constructor returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the server runs would be lost; wait for it to run.
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The flag has to be set first, so that a handler still in /slow ends early. The thread is
    // joined before the members go, because both the server loop and that handler use them.
    ~TestServer()
    {
        stopping_ = true;
        server_->stop();
        thread_.join();
    }
    std::string url(const std::string& path) const
    {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    // Atomic because the test's thread sets it while a handler reads it in another.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// A port on 127.0.0.1 where nobody listens.
int closedPort()
{
    // The zeroed address asks for port 0, which makes the system pick a free port. getsockname
    // tells which one it was, and closing the socket leaves that port without a listener.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// Gives nullopt for a file that cannot be opened, so that a missing file differs from an empty
// one.
std::optional<std::string> contentOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct HttpClientTest : ::testing::Test {
    // The order matters: the loop is built on the clock and the client on the loop, and they are
    // destroyed in reverse.
    VirtualClock clock;
    EventLoop loop{clock};
    HttpClient http{loop};
    Owner owner;
    // Process id and test name together give each test its own folder, so counting its files is
    // not disturbed by other tests.
    fs::path documents = fs::temp_directory_path() / ("olv-http-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());

    HttpClientTest() { fs::create_directories(documents); }
    ~HttpClientTest() override { fs::remove_all(documents); }

    // Runs the loop until the download has ended; the cap only guards against a hang.
    std::optional<HttpResult> fetch(const std::string& url, const fs::path& target)
    {
        std::optional<HttpResult> result;
        http.download(url, target, [&](const HttpResult& r) { result = r; }, owner);
        // The cap uses the steady clock because the virtual one moves only when advance is called.
        // If it runs out, the result stays empty and the caller's ASSERT_TRUE fails.
        const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!result && std::chrono::steady_clock::now() < cap) {
            // Waits up to 20 ms of real time for the network; the advance after it lets the loop
            // deliver the callback.
            http.waitForActivity(20);
            loop.advance(clock, 16);
        }
        return result;
    }

    std::size_t filesInDocuments() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(documents), fs::directory_iterator()));
    }
};

TEST_F(HttpClientTest, ResponsesOfEveryStatusAreStoredAndReportedWithTheirStatus)
{
    TestServer server;
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    const Case cases[] = {
        {"/olvapp-status.txt", 200, "123\r\n"},
        {"/missing", 404, "not here"},
        {"/broken", 500, "<html>error page</html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The three rounds share one target, so the second and third also check that an existing
        // file is replaced.
        const fs::path target = documents / "olvapp-status-update.txt";
        const auto result = fetch(server.url(c.path), target);
        ASSERT_TRUE(result);
        // An HTTP status such as 404 or 500 is no error here: the transfer worked, and its body is
        // stored like any other. isError stands for failures of the transfer itself.
        EXPECT_FALSE(result->isError) << result->message;
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(contentOf(target), std::string(c.body));
        EXPECT_EQ(filesInDocuments(), 1u); // no temporary file is left
    }
}

TEST_F(HttpClientTest, ARefusedConnectionIsANetworkErrorAndLeavesTheTargetAlone)
{
    const fs::path target = documents / "olvapp-database-update.sqlite";
    // The temporary stream closes at the end of the statement, so "old" is on disk before the
    // download begins.
    std::ofstream(target) << "old";
    const auto result = fetch("http://127.0.0.1:" + std::to_string(closedPort()) + "/x", target);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isError);
    // Status 0 means that no HTTP answer came.
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(contentOf(target), std::string("old"));
    EXPECT_EQ(filesInDocuments(), 1u);
}

TEST_F(HttpClientTest, ATransferThatOutlastsItsTimeoutIsANetworkError)
{
    TestServer server;
    // The total of 300 ms ends well before the roughly 3 seconds /slow takes, while connecting to
    // a local server fits easily within its own limit.
    http.setTimeouts({.connectMs = 1000, .totalMs = 300});
    const fs::path target = documents / "slow.txt";
    const auto result = fetch(server.url("/slow"), target);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isError);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(filesInDocuments(), 0u);
}

TEST_F(HttpClientTest, PlainHttpToAHostOffTheMachineFailsWithoutARequest)
{
    const fs::path target = documents / "x.txt";
    std::optional<HttpResult> result;
    http.download("http://example.org/olvapp-status.txt", target, [&](const HttpResult& r) { result = r; }, owner);
    EXPECT_FALSE(result); // the end always arrives through the loop
    // The address is refused at once, so no transfer is active, yet the callback waits for the
    // next advance. Callers can rely on it not running inside download.
    EXPECT_EQ(http.activeCount(), 0u);
    loop.advance(clock, 0);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isError);
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(filesInDocuments(), 0u);
}

TEST_F(HttpClientTest, NoCallbackReachesAnOwnerThatIsGone)
{
    TestServer server;
    bool called = false;
    {
        // Leaving the block ends this owner with one transfer still running and one refusal
        // waiting in the loop. Both callbacks have to be dropped, and the running transfer must
        // leave neither an active entry nor a file.
        Owner shortLived;
        http.download(server.url("/slow"), documents / "a.txt", [&](const HttpResult&) { called = true; }, shortLived);
        http.download("http://example.org/", documents / "b.txt", [&](const HttpResult&) { called = true; },
                      shortLived);
    }
    for (int i = 0; i < 5; ++i) {
        http.waitForActivity(10);
        loop.advance(clock, 16);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(http.activeCount(), 0u);
    EXPECT_EQ(filesInDocuments(), 0u);
}

TEST_F(HttpClientTest, AnHttpsServerWithoutATrustedCertificateIsRefused)
{
    const fs::path cert = documents / "cert.pem";
    const fs::path key = documents / "key.pem";
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                             "subjectAltName=IP:127.0.0.1 -keyout '" + key.string() + "' -out '" + cert.string() +
                             "' >/dev/null 2>&1";
    // Without a working openssl command there is no certificate to serve, so the test is skipped
    // and not failed.
    if (std::system(make.c_str()) != 0) {
        GTEST_SKIP() << "openssl could not make a certificate";
    }
    TestServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()), "https");
    const fs::path target = documents / "olvapp-status-update.txt";
    const auto result = fetch(server.url("/olvapp-status.txt"), target);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isError);
    EXPECT_FALSE(fs::exists(target));
}

TEST(DownloadAddress, HttpsEverywherePlainHttpOnlyOnLoopback)
{
    struct Case {
        const char* url;
        bool permitted;
    };
    const Case cases[] = {
        {"https://update.example.org/olvapp-status.txt", true},
        {"http://update.example.org/olvapp-status.txt", false},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.255.3.4/x", true},
        {"http://128.0.0.1/x", false},
        {"http://localhost:9000/x", true},
        {"http://LOCALHOST/x", true},
        {"http://[::1]:9000/x", true},
        {"http://[::2]/x", false},
        {"http://127.0.0.1.example.org/x", false},
        {"http://localhost.example.org/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
    };
    std::string error;
    // The check works through curl's functions, so the library has to be loaded first.
    const auto curl = CurlLibrary::load(error);
    ASSERT_NE(curl, nullptr) << error;
    for (const Case& c : cases) {
        EXPECT_EQ(isPermittedDownloadAddress(curl->functions(), c.url), c.permitted) << c.url;
    }
}

TEST(CurlLibrary, AMissingLibraryIsSaidAndGivesNoFunctions)
{
    std::string error;
    EXPECT_EQ(CurlLibrary::load(error, "libolvapp-no-such-curl.so"), nullptr);
    // The message has to contain the name of the library that was looked for.
    EXPECT_NE(error.find("libolvapp-no-such-curl.so"), std::string::npos) << error;
}

} // namespace
} // namespace olv
