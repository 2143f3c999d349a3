#pragma once

#include "platform/loop/local_date.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace olv {

// What the command line chose.
struct Options {
    std::string device = "iphone";
    std::optional<float> scale; // window pixels per content unit; none: the window fits the screen
    bool simulator = false;
    bool videoInWindow = false; // --video window: the film in a window of its own, not full screen
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> documents;
    std::string updateUrl; // base URL of the update server; empty: $OLVAPP_UPDATE_URL, else none
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
    int64_t afterMs = 0;
    std::optional<LocalDate> date;
    std::optional<uint64_t> seed;
    bool help = false;
};

struct ParsedOptions {
    std::optional<Options> options; // none when the command line is wrong
    std::string error;
};

// Parses the arguments after the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// The flags and the script commands. Needs no display, so it can be printed anywhere.
std::string helpText();

} // namespace olv
