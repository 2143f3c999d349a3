#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// The name of the environment variable that gives the update server's base
// address when the command line does not (--update-url).
inline constexpr const char* updateUrlEnvironmentVariable = "OLVAPP_UPDATE_URL";

// The base address to use: the command line's, else the environment's; empty when
// neither is set, and then every update ends as a failed download does.
std::string chooseUpdateUrl(std::string_view fromFlag, const char* fromEnvironment);

// The address of `path` (beginning with "/") on the server at `baseUrl`; none
// without a base address.
std::optional<std::string> updateServerAddress(std::string_view baseUrl, std::string_view path);

// The first line of the status file as the number of recipes on the server:
// decimal digits, white space around them ignored ("  110\r" is 110); anything else
// ("110 Rezepte", an empty line, no line) is no number.
std::optional<long long> serverRecipeCount(const std::optional<std::vector<std::string>>& statusLines);

} // namespace olv
