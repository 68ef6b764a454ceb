#include "export/Exportfile.h"

#include "platform/NewFile.h"
#include "platform/SysUtils.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

std::uint8_t GetLinkNumber(std::uint8_t address)
{
    return static_cast<std::uint8_t>((address >> 6) & 3);
}

std::string SourceDatabaseName(const std::string& sourceFile)
{
    return ChangeFileExt(sourceFile, ".mdb");
}

namespace {

// The file that writing to `path` changes: the path itself, or the file that
// a symbolic link there names, through every link of a chain, as editors
// write through links. Empty for a chain that does not end.
std::string FileThroughLinks(std::string path)
{
    for (int depth = 0; depth < 40; ++depth) {
        char link[PATH_MAX + 1];
        const ssize_t length = readlink(path.c_str(), link, PATH_MAX);
        if (length < 0)
            return path;
        std::string named(link, static_cast<std::size_t>(length));
        const auto slash = path.rfind('/');
        if (named.front() != '/' && slash != std::string::npos)
            named = path.substr(0, slash + 1) + named;
        path = std::move(named);
    }
    return {};
}

// Writes, flushes to the disk and closes; false when any of it fails.
bool WriteAndClose(int fd, const std::string& text)
{
    bool written = WriteWhole(fd, text) && fsync(fd) == 0;
    return close(fd) == 0 && written;
}

// For a file that may be written in a folder that may not: the text replaces
// its content where it is.
bool WriteInPlace(const std::string& path, const std::string& text)
{
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return fd >= 0 && WriteAndClose(fd, text);
}

} // namespace

bool WriteExportFile(const std::string& fileName, const std::optional<std::string>& text)
{
    if (!text)
        return true;
    if (fileName.empty())
        return false;
    const std::string target = FileThroughLinks(NativeFileName(fileName));
    if (target.empty())
        return false;
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    // A file the user may not write stays as it is, as it would when written
    // in place.
    if (exists && access(target.c_str(), W_OK) != 0)
        return false;

    std::string created;
    int fd = CreateFileBeside(target, created);
    if (fd < 0) {
        // No new file may be made in the folder, but the file may be written.
        if ((errno == EACCES || errno == EPERM) && exists && S_ISREG(existing.st_mode))
            return WriteInPlace(target, *text);
        return false;
    }
    // The new file keeps what the user set on the one it replaces.
    if (exists && fchmod(fd, existing.st_mode & 07777) != 0) {
        close(fd);
        unlink(created.c_str());
        return false;
    }
    return PutNewFileInPlace(fd, created, *text, target, true);
}
