/*
 * Turns plain names into paths under the resource or documents folder, and reads, writes, renames
 * and removes files by path. Names are checked in pathFor alone; the other methods use the path
 * they are given as it is. Failures come back as false or an empty optional, and the filesystem
 * calls take an error_code so that they report errors instead of throwing.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace olv {

namespace fs = std::filesystem;

DiskFiles::DiskFiles(fs::path resourceDir, fs::path documentsDir)
    : resourceDir_(std::move(resourceDir)), documentsDir_(std::move(documentsDir))
{
    std::error_code ec;
    fs::create_directories(documentsDir_, ec); // a failure shows later as failing writes
}

std::optional<fs::path> DiskFiles::pathFor(std::string_view name, Folder folder) const
{
    const fs::path relative{std::string(name)};
    if (name.empty() || relative.is_absolute() || relative.has_root_path()) {
        return std::nullopt;
    }
    // Components are compared whole, so "a..b.png" passes while "images/../a.png" gives none.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    const fs::path& base = folder == Folder::resource ? resourceDir_ : documentsDir_;
    // Joined to an empty base, the name would be looked up in the working directory.
    if (base.empty()) {
        return std::nullopt;
    }
    return base / relative;
}

bool DiskFiles::canRead(const fs::path& path) const
{
    std::error_code ec;
    // Opening a directory as a stream can succeed on Linux, so directories are ruled out first.
    if (fs::is_directory(path, ec)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

std::optional<std::string> DiskFiles::readAll(const fs::path& path) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> DiskFiles::readFirst(const fs::path& path, std::size_t count) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string data(count, '\0');
    in.read(data.data(), static_cast<std::streamsize>(count));
    // Cuts the buffer to what was read: a file of 4 bytes with count 8 gives 4 bytes, and an empty
    // file gives an empty string, not none.
    data.resize(static_cast<std::size_t>(in.gcount()));
    return data;
}

std::optional<std::vector<std::string>> DiskFiles::readLines(const fs::path& path) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string line;
    // A final newline adds no empty line: "a\r\nb\n" gives "a" and "b".
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool DiskFiles::write(const fs::path& path, std::string_view data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes what is still buffered, so the check after it also catches errors that show
    // only then, such as a full disk.
    out.close();
    return !out.fail();
}

namespace {

// A folder opened for reading, closed when it goes.
class OpenFolder {
public:
    explicit OpenFolder(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    bool sync() const { return fd_ >= 0 && ::fsync(fd_) == 0; }

private:
    int fd_;
};

// A rename lives in its folder's entry list: syncing the folder makes the new name
// survive a power loss, so a swapped-in file is not found under its old name later.
void syncFolderOf(const fs::path& path)
{
    // A bare name such as "a.txt" has no parent path; its folder is the working directory.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!OpenFolder(folder).sync()) {
        std::fprintf(stderr, "olvapp: could not sync the folder %s after a rename\n", folder.c_str());
    }
}

} // namespace

bool DiskFiles::rename(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        return false;
    }
    // The rename has already happened here, so a failed sync is only reported and the result stays
    // true.
    syncFolderOf(to);
    return true;
}

bool DiskFiles::remove(const fs::path& path)
{
    std::error_code ec;
    // fs::remove gives false without an error when nothing was there, so a missing file also
    // returns false.
    return fs::remove(path, ec) && !ec;
}

std::optional<std::uintmax_t> DiskFiles::size(const fs::path& path) const
{
    std::error_code ec;
    const auto n = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return n;
}

} // namespace olv
