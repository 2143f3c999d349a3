#pragma once

#include "platform/net/curl_library.h"

#include <string>

namespace olv {

// Downloads go over HTTPS. Plain HTTP is accepted only for a loopback host
// (localhost, 127.0.0.0/8, [::1]), where nothing travels over a network. The
// address is read by libcurl's own parser, the one that will fetch it.
bool isPermittedDownloadAddress(const CurlFunctions& curl, const std::string& url);

// True for localhost, an IPv4 address in 127.0.0.0/8 and the IPv6 loopback address
// (with or without brackets).
bool isLoopbackHost(const std::string& host);

} // namespace olv
