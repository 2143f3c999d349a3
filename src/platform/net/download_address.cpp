/*
 * Decides from an address's scheme and host, as libcurl parses them, whether it may be downloaded.
 * The host is judged by its text alone, without a name lookup.
 */
#include "platform/net/download_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>

namespace olv {

namespace {

// Carries the clean-up function because libcurl's functions are known only at run time.
struct UrlDeleter {
    decltype(&curl_url_cleanup) cleanup;
    void operator()(CURLU* u) const { cleanup(u); }
};
struct CurlText {
    decltype(&curl_free) release;
    void operator()(char* s) const { release(s); }
};

std::optional<std::string> urlPart(const CurlFunctions& curl, CURLU* url, CURLUPart part)
{
    char* raw = nullptr;
    if (curl.urlGet(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return std::nullopt;
    }
    // Takes ownership before the copy, so the text is released even if making the string throws.
    const std::unique_ptr<char, CurlText> owned(raw, CurlText{curl.free});
    return std::string(raw);
}

std::string lowerAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

bool isLoopbackHost(const std::string& hostIn)
{
    std::string host = lowerAscii(hostIn);
    if (host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    // inet_pton takes no brackets, so "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
}

bool isPermittedDownloadAddress(const CurlFunctions& curl, const std::string& text)
{
    const std::unique_ptr<CURLU, UrlDeleter> url(curl.url(), UrlDeleter{curl.urlCleanup});
    // Without flags libcurl guesses no scheme, so "host/file" fails to parse.
    if (!url || curl.urlSet(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const auto scheme = urlPart(curl, url.get(), CURLUPART_SCHEME);
    const auto host = urlPart(curl, url.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty()) {
        return false;
    }
    const std::string s = lowerAscii(*scheme);
    return s == "https" || (s == "http" && isLoopbackHost(*host));
}

} // namespace olv
