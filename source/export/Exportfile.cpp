#include "export/Exportfile.h"

#include "platform/SysUtils.h"

#include <fcntl.h>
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

// Creates a new, unique file beside the target (hidden, named after it), with
// the permissions a new file gets from the user's umask. -1 on failure.
int CreateFileBeside(const std::string& fileName, std::string& created)
{
    auto slash = fileName.rfind('/');
    auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The name is shortened so that the new name stays within a folder entry.
    std::string prefix = fileName.substr(0, nameStart) + "." + fileName.substr(nameStart, 200) + ".";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = prefix + IntToStr(getpid()) + "-" + IntToStr(++counter);
        int fd = open(NativeFileName(created).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteWhole(int fd, const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

bool WriteExportFile(const std::string& fileName, const std::optional<std::string>& text)
{
    if (!text)
        return true;
    if (fileName.empty())
        return false;
    // A file the user may not write stays as it is, as it would when written
    // in place.
    const std::string target = NativeFileName(fileName);
    if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0)
        return false;

    std::string created;
    int fd = CreateFileBeside(fileName, created);
    if (fd < 0)
        return false;
    // Flushed to the disk before it replaces the target, so that a crash
    // cannot leave an empty file in the target's place.
    bool written = WriteWhole(fd, *text) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    const std::string native = NativeFileName(created);
    if (written && std::rename(native.c_str(), target.c_str()) == 0)
        return true;
    unlink(native.c_str());
    return false;
}
