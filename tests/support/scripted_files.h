#pragma once

#include "platform/files/files.h"

#include <filesystem>

namespace olv::testing {

// Files on disk whose calls can be made to fail, to drive the error paths.
class ScriptedFiles : public Files {
public:
    ScriptedFiles(std::filesystem::path resourceDir, std::filesystem::path documentsDir);

    // How many of the next calls of each kind fail (then they work again).
    int failingWrites = 0;
    int failingRenames = 0;
    int failingRemoves = 0;
    mutable int failingReads = 0; // reads of a whole file
    bool noDocumentsPath = false;

    int writes = 0; // calls of write so far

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
    static bool consume(int& failures);

    DiskFiles disk_;
};

} // namespace olv::testing
