#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olv {

// The two folders the app knows: its read-only resources and its documents.
enum class Folder { resource, documents };

// File access for the app. Paths are formed only from plain file names inside the
// two folders, so a name can never reach outside them. Every call can fail, and
// tests replace the implementation to make any one of them fail.
class Files {
public:
    virtual ~Files() = default;

    // The path of `name` in `folder`; none when the name is empty, absolute, or
    // has a ".." component. Subfolders ("images/a.png") are allowed.
    virtual std::optional<std::filesystem::path> pathFor(std::string_view name, Folder folder) const = 0;

    virtual bool canRead(const std::filesystem::path& path) const = 0;
    virtual std::optional<std::string> readAll(const std::filesystem::path& path) const = 0;
    virtual std::optional<std::string> readFirst(const std::filesystem::path& path, std::size_t count) const = 0;
    virtual std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) const = 0;
    virtual bool write(const std::filesystem::path& path, std::string_view data) = 0;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool remove(const std::filesystem::path& path) = 0;
    virtual std::optional<std::uintmax_t> size(const std::filesystem::path& path) const = 0;
};

// Files on disk under a resource folder and a documents folder (created when missing).
class DiskFiles : public Files {
public:
    DiskFiles(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

    std::optional<std::filesystem::path> pathFor(std::string_view name, Folder folder) const override;
    bool canRead(const std::filesystem::path& path) const override;
    std::optional<std::string> readAll(const std::filesystem::path& path) const override;
    std::optional<std::string> readFirst(const std::filesystem::path& path, std::size_t count) const override;
    std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path) const override;
    bool write(const std::filesystem::path& path, std::string_view data) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
    std::optional<std::uintmax_t> size(const std::filesystem::path& path) const override;

    const std::filesystem::path& resourceDir() const { return resourceDir_; }
    const std::filesystem::path& documentsDir() const { return documentsDir_; }

private:
    std::filesystem::path resourceDir_;
    std::filesystem::path documentsDir_;
};

} // namespace olv
