#include "platform/NewFile.h"

#include "platform/SysUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

int CreateFileBeside(const std::string& path, std::string& created)
{
    auto slash = path.rfind('/');
    auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The name is shortened, at the start of a UTF-8 character, so that the
    // new name stays within a folder entry.
    std::size_t nameLength = std::min<std::size_t>(path.size() - nameStart, 200);
    while (nameLength > 0 && nameStart + nameLength < path.size() &&
           (static_cast<unsigned char>(path[nameStart + nameLength]) & 0xC0) == 0x80)
        --nameLength;
    std::string prefix = path.substr(0, nameStart) + "." + path.substr(nameStart, nameLength) + ".";
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = prefix + IntToStr(getpid()) + "-" + IntToStr(++counter);
        int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteWhole(int fd, const std::string& content)
{
    const char* data = content.data();
    std::size_t left = content.size();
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

bool PutNewFileInPlace(int fd, const std::string& created, const std::string& content, const std::string& target,
                       bool flush)
{
    bool written = WriteWhole(fd, content) && (!flush || fsync(fd) == 0);
    written = close(fd) == 0 && written;
    if (written && std::rename(created.c_str(), target.c_str()) == 0)
        return true;
    unlink(created.c_str());
    return false;
}
