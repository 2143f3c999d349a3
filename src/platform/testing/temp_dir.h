#pragma once

#include <filesystem>
#include <string>

namespace olv {

// A fresh folder under the system's temporary folder, removed with all its content
// when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "olvapp");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace olv
