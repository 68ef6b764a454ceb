#pragma once
// Files written whole under a new name and then renamed into place, so that
// nothing of the file they replace is lost until the new one is complete.
// The paths here are spelled as the file system spells them (NativeFileName).

#include <string>

// Creates a new, unique file beside `path` (hidden, named after it), with the
// permissions a new file gets from the user's umask. The create is exclusive,
// so it never opens an existing file nor follows a link. Returns the open
// descriptor and the file's path in `created`, or -1 with errno set by the
// last attempt.
int CreateFileBeside(const std::string& path, std::string& created);
// Writes the whole of `content` to `fd`; false when a write fails.
bool WriteWhole(int fd, const std::string& content);
// Writes `content` to `fd`, the file `created` made by CreateFileBeside,
// closes it and renames it over `target`; with `flush`, the data reaches the
// disk first, so that a crash cannot leave an empty file in the target's
// place. On any failure `created` is removed and `target` left as it was.
bool PutNewFileInPlace(int fd, const std::string& created, const std::string& content, const std::string& target,
                       bool flush);
