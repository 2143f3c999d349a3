/*
 * Settles which server address an update asks and reads the recipe count from the status file's
 * lines. The functions keep no state and do no network work; a missing address or unusable count
 * comes back as an empty optional.
 */
#include "shell/update/update_server.h"

#include <algorithm>
#include <charconv>

namespace olv {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string chooseUpdateUrl(std::string_view fromFlag, const char* fromEnvironment)
{
    if (!fromFlag.empty()) {
        return std::string(fromFlag);
    }
    // std::string must not be built from a null pointer, so null becomes an empty address.
    return fromEnvironment ? std::string(fromEnvironment) : std::string();
}

std::optional<std::string> updateServerAddress(std::string_view baseUrl, std::string_view path)
{
    // `path` brings its own slash. A base of "/" alone ends up empty and gives no address.
    while (!baseUrl.empty() && baseUrl.back() == '/') {
        baseUrl.remove_suffix(1);
    }
    if (baseUrl.empty()) {
        return std::nullopt;
    }
    return std::string(baseUrl) + std::string(path);
}

std::optional<long long> serverRecipeCount(const std::optional<std::vector<std::string>>& statusLines)
{
    if (!statusLines || statusLines->empty()) {
        return std::nullopt;
    }
    const std::string_view line = trimmed(statusLines->front());
    // Checked before parsing because from_chars accepts a minus sign: "-5" would otherwise pass as
    // a count.
    if (line.empty() || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long count = 0;
    const auto result = std::from_chars(line.data(), line.data() + line.size(), count);
    if (result.ec != std::errc() || result.ptr != line.data() + line.size()) {
        return std::nullopt; // too large
    }
    return count;
}

} // namespace olv
