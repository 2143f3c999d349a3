#pragma once

#include <filesystem>

namespace olv {

// The folder of the running program; empty when the system cannot tell.
std::filesystem::path executableDirectory();

} // namespace olv
