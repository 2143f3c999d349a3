/*
 * Stands between a caller and the wrapped files: each override first asks fails(), which counts
 * the call and looks up the failure set for that kind of call, and goes on to the wrapped files
 * only when the answer is no. One failure is held per kind of call, so setting another replaces
 * it.
 */
#include "platform/testing/failing_files.h"

namespace olv {

namespace fs = std::filesystem;

int FailingFiles::calls(FileCall call) const
{
    const auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
}

void FailingFiles::failNext(FileCall call, int count, std::string pathContains)
{
    // Stored as it is, -1 would mean failing for ever; healing also ends a failure set earlier.
    if (count <= 0) {
        heal(call);
        return;
    }
    failures_[call] = {std::move(pathContains), count, {}};
}

bool FailingFiles::fails(FileCall call, std::string_view nameOrPath, std::optional<Folder> folder) const
{
    ++calls_[call];
    const auto it = failures_.find(call);
    // A call that does not match uses up none of the count.
    if (it == failures_.end() || nameOrPath.find(it->second.pathContains) == std::string_view::npos) {
        return false;
    }
    if (it->second.folder && it->second.folder != folder) {
        return false;
    }
    // With a count of 2 the first match leaves 1 and the second leaves 0 and erases the entry, yet
    // both fail; -1 is never counted down.
    if (it->second.remaining > 0 && --it->second.remaining == 0) {
        failures_.erase(it);
    }
    return true;
}

std::optional<fs::path> FailingFiles::pathFor(std::string_view name, Folder folder) const
{
    return fails(FileCall::pathFor, name, folder) ? std::nullopt : inner_->pathFor(name, folder);
}

bool FailingFiles::canRead(const fs::path& path) const
{
    return !fails(FileCall::canRead, path.string()) && inner_->canRead(path);
}

std::optional<std::string> FailingFiles::readAll(const fs::path& path) const
{
    return fails(FileCall::readAll, path.string()) ? std::nullopt : inner_->readAll(path);
}

std::optional<std::string> FailingFiles::readFirst(const fs::path& path, std::size_t count) const
{
    return fails(FileCall::readFirst, path.string()) ? std::nullopt : inner_->readFirst(path, count);
}

std::optional<std::vector<std::string>> FailingFiles::readLines(const fs::path& path) const
{
    return fails(FileCall::readLines, path.string()) ? std::nullopt : inner_->readLines(path);
}

bool FailingFiles::write(const fs::path& path, std::string_view data)
{
    return !fails(FileCall::write, path.string()) && inner_->write(path, data);
}

bool FailingFiles::rename(const fs::path& from, const fs::path& to)
{
    // Both paths are searched, so either can bring on the failure; the line break keeps a text
    // without one from matching across the join.
    return !fails(FileCall::rename, from.string() + "\n" + to.string()) && inner_->rename(from, to);
}

bool FailingFiles::remove(const fs::path& path)
{
    return !fails(FileCall::remove, path.string()) && inner_->remove(path);
}

std::optional<std::uintmax_t> FailingFiles::size(const fs::path& path) const
{
    return fails(FileCall::size, path.string()) ? std::nullopt : inner_->size(path);
}

} // namespace olv
