#pragma once
// What the fuzz targets share: the input as the content of a file, for the
// readers that take a file name, and message boxes that show and keep
// nothing, so that memory stays flat over millions of runs.

#include "platform/MessageBox.h"
#include "support/TempDir.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Writes the bytes to `name` in a folder of the process's own, which goes
// when the process ends, and returns the file's path.
inline std::string InputFile(const std::uint8_t* data, std::size_t size, const char* name = "input")
{
    static TempDir folder;
    const std::string path = folder.File(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

class SilentMessageBox : public MessageBox {
public:
    void ShowError(const std::string&) override {}
    void ShowException(const std::string&, const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&, MessageButton defaultButton) override
    {
        return defaultButton == MessageButton::Yes;
    }
};

// Makes the silent boxes current for the whole process; call at the start of
// every run.
inline void SilenceMessageBoxes()
{
    static SilentMessageBox box;
    static MessageBoxScope scope(box);
}

// Stops the run as a finding when a property the reader promises fails.
#define FUZZ_CHECK(condition)                                                                                     \
    do {                                                                                                           \
        if (!(condition)) {                                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                   \
            std::abort();                                                                                          \
        }                                                                                                          \
    } while (0)
