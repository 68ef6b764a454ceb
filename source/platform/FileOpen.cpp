#include "platform/FileOpen.h"

#include "platform/FileSystem.h"

#include <utility>

namespace {

FileOpener& CurrentOpener()
{
    static FileOpener opener;
    return opener;
}

} // namespace

void OpenForReading(std::ifstream& file, const std::string& path)
{
    if (const FileOpener& opener = CurrentOpener())
        opener(file, path);
    else
        file.open(NativeFileName(path), std::ios::in | std::ios::binary);
}

FileOpener SetFileOpener(FileOpener opener)
{
    return std::exchange(CurrentOpener(), std::move(opener));
}
