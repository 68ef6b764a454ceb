#pragma once
// While one lives, every file opened through OpenForReading fails to open, as
// a file does that exists but may not be read.

#include "platform/FileOpen.h"

#include <cerrno>

class UnopenableFiles {
public:
    UnopenableFiles() : m_previous(SetFileOpener([](std::ifstream&, const std::string&) { errno = EACCES; })) {}
    ~UnopenableFiles() { SetFileOpener(std::move(m_previous)); }
    UnopenableFiles(const UnopenableFiles&) = delete;
    UnopenableFiles& operator=(const UnopenableFiles&) = delete;

private:
    FileOpener m_previous;
};
