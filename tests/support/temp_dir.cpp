/*
 * Gives each test a fresh folder under the system's temp folder and deletes it afterwards.
 */
#include "support/temp_dir.h"

#include <random>
#include <string>
#include <system_error>

namespace olv::testing {

TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false for an existing folder, so a taken name is drawn again.
    do {
        path_ = base / ("olvapp-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace olv::testing
