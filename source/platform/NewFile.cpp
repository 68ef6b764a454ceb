#include "platform/NewFile.h"

#include "platform/SysUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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
