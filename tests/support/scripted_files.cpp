/*
 * Passes file calls on to a real disk implementation, but lets a test make the next few fail. Each
 * kind of failure has its own public counter, which consume() counts down before the disk is
 * touched.
 */
#include "support/scripted_files.h"

namespace olv::testing {

ScriptedFiles::ScriptedFiles(std::filesystem::path resourceDir, std::filesystem::path documentsDir)
    : disk_(std::move(resourceDir), std::move(documentsDir))
{
}

// With failingWrites at 2, two writes return false and leave 0, and the third reaches the disk.
// Zero or less means no failure.
bool ScriptedFiles::consume(int& failures)
{
    if (failures <= 0) {
        return false;
    }
    --failures;
    return true;
}

std::optional<std::filesystem::path> ScriptedFiles::pathFor(std::string_view name, Folder folder) const
{
    // Only the documents folder loses its path; resources still resolve.
    if (noDocumentsPath && folder == Folder::documents) {
        return std::nullopt;
    }
    return disk_.pathFor(name, folder);
}

bool ScriptedFiles::canRead(const std::filesystem::path& path) const
{
    return disk_.canRead(path);
}

std::optional<std::string> ScriptedFiles::readAll(const std::filesystem::path& path) const
{
    // Only readAll uses this counter; readFirst and readLines are not affected by it.
    if (consume(failingReads)) {
        return std::nullopt;
    }
    return disk_.readAll(path);
}

std::optional<std::string> ScriptedFiles::readFirst(const std::filesystem::path& path, std::size_t count) const
{
    return disk_.readFirst(path, count);
}

std::optional<std::vector<std::string>> ScriptedFiles::readLines(const std::filesystem::path& path) const
{
    return disk_.readLines(path);
}

bool ScriptedFiles::write(const std::filesystem::path& path, std::string_view data)
{
    // Counted before the failure check, so refused writes are included.
    ++writes;
    if (consume(failingWrites)) {
        return false;
    }
    return disk_.write(path, data);
}

bool ScriptedFiles::rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // A refused rename leaves both paths as they were.
    if (consume(failingRenames)) {
        return false;
    }
    return disk_.rename(from, to);
}

bool ScriptedFiles::remove(const std::filesystem::path& path)
{
    if (consume(failingRemoves)) {
        return false;
    }
    return disk_.remove(path);
}

std::optional<std::uintmax_t> ScriptedFiles::size(const std::filesystem::path& path) const
{
    return disk_.size(path);
}

} // namespace olv::testing
