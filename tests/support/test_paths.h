#pragma once

#include <filesystem>

namespace olv::test {

// The build's resource folder (fonts, rendered images).
inline std::filesystem::path resourceDir() { return OLV_TEST_RESOURCE_DIR; }
// The build folder, where the olvapp binary lies.
inline std::filesystem::path binaryDir() { return OLV_BINARY_DIR; }

} // namespace olv::test
