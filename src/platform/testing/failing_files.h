#pragma once

#include "platform/files/files.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace olv {

// The calls of the Files interface, for choosing which ones fail.
enum class FileCall { pathFor, canRead, readAll, readFirst, readLines, write, rename, remove, size };

// Files for tests: passes every call to the wrapped files, except the calls chosen
// to fail, which fail as a real failure would (no path, false, nothing read).
// A failure can be limited to names or paths that contain a given text.
class FailingFiles final : public Files {
public:
    explicit FailingFiles(std::unique_ptr<Files> inner) : inner_(std::move(inner)) {}

    // Makes every later `call` fail whose name or path contains `pathContains` (all when empty).
    void fail(FileCall call, std::string pathContains = {}) { failures_[call] = {std::move(pathContains), -1, {}}; }
    // Makes only the next `count` matching calls fail; then they work again. A count
    // of zero or less makes none fail.
    void failNext(FileCall call, int count, std::string pathContains = {});
    // Makes every later pathFor in `folder` fail, whatever the name.
    void failPathsIn(Folder folder) { failures_[FileCall::pathFor] = {{}, -1, folder}; }
    void heal(FileCall call) { failures_.erase(call); }
    void healAll() { failures_.clear(); }
    // How often a call was made, failed ones included.
    int calls(FileCall call) const;

    std::optional<std::filesystem::path> pathFor(std::string_view name, Folder folder) const override;
    bool canRead(const std::filesystem::path& path) const override;
    std::optional<std::string> readAll(const std::filesystem::path& path) const override;
    std::optional<std::string> readFirst(const std::filesystem::path& path, std::size_t count) const override;
    std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) const override;
    bool write(const std::filesystem::path& path, std::string_view data) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    std::optional<std::uintmax_t> size(const std::filesystem::path& path) const override;

private:
    // Counts the call and tells whether it is to fail for this name or path (and folder).
    bool fails(FileCall call, std::string_view nameOrPath, std::optional<Folder> folder = {}) const;

    struct Failure {
        std::string pathContains;
        int remaining;               // -1: for ever
        std::optional<Folder> folder; // none: in either folder
    };

    std::unique_ptr<Files> inner_;
    mutable std::map<FileCall, Failure> failures_;
    mutable std::map<FileCall, int> calls_;
};

} // namespace olv
