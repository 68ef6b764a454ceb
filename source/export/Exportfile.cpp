#include "export/Exportfile.h"

#include "platform/NewFile.h"
#include "platform/SysUtils.h"

#include <unistd.h>

#include <cstdio>

std::uint8_t GetLinkNumber(std::uint8_t address)
{
    return static_cast<std::uint8_t>((address >> 6) & 3);
}

std::string SourceDatabaseName(const std::string& sourceFile)
{
    return ChangeFileExt(sourceFile, ".mdb");
}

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
