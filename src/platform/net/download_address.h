#pragma once

#include <string>

namespace olv {

// Downloads go over HTTPS. Plain HTTP is accepted only for a loopback host
// (localhost, 127.0.0.0/8, [::1]), where nothing travels over a network.
bool isPermittedDownloadAddress(const std::string& url);

// True for localhost, an IPv4 address in 127.0.0.0/8 and the IPv6 loopback address
// (with or without brackets).
bool isLoopbackHost(const std::string& host);

} // namespace olv
