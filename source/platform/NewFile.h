#pragma once
// Files written whole under a new name and then renamed into place, so that
// nothing of the file they replace is lost until the new one is complete.

#include <string>

// Creates a new, unique file beside `fileName` (hidden, named after it), with
// the permissions a new file gets from the user's umask. The create is
// exclusive, so it never opens an existing file nor follows a link. Returns
// the open descriptor and the file's name in `created`, or -1.
int CreateFileBeside(const std::string& fileName, std::string& created);
// Writes the whole of `content` to `fd`; false when a write fails.
bool WriteWhole(int fd, const std::string& content);
