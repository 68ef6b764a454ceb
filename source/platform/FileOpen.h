#pragma once
// Files are opened for reading through one replaceable function, so that a
// test can make a file that exists fail to open: file permissions cannot do
// that for root, who may read every file.

#include <fstream>
#include <functional>
#include <string>

using FileOpener = std::function<void(std::ifstream& file, const std::string& path)>;

// Opens `file` on `path` for binary reading; is_open() tells the result.
void OpenForReading(std::ifstream& file, const std::string& path);
// Makes `opener` the one that OpenForReading uses; an empty one restores the
// real opening. Returns the opener it replaces.
FileOpener SetFileOpener(FileOpener opener);
