/*
 * Joins and trims web addresses as plain text, without checking that they are valid.
 */
#include "shell/links/web_address.h"

namespace olv {

std::string webPage(std::string_view base, std::string_view path)
{
    while (base.ends_with('/')) {
        base.remove_suffix(1);
    }
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    return std::string(base) + "/" + std::string(path);
}

std::string webHost(std::string_view address)
{
    const std::size_t scheme = address.find("://");
    if (scheme != std::string_view::npos) {
        address.remove_prefix(scheme + 3);
    }
    const std::size_t slash = address.find('/');
    // Without a slash, `slash` is npos and substr takes the whole rest.
    return std::string(address.substr(0, slash));
}

} // namespace olv
