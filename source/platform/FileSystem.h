#pragma once
// Every dealing of the program with the file system, so that its rules are
// kept in one place: how a name is spelled there, what a name holds, reading
// a whole file, replacing a configuration file and making and removing the
// temporary copy of the database. Names are the system's 8-bit text; only
// NativeFileName turns them into the file system's spelling. Failures leave
// errno set by the call that failed.

#include <cstdint>
#include <string>

// The name as the file system spells it: the system's 8-bit text in UTF-8.
// A library that opens a file itself is given the name in this spelling.
std::string NativeFileName(const std::string& fileName);

// True only for an existing regular file (after links).
bool FileExists(const std::string& fileName);
// True only for an existing folder (after links).
bool DirectoryExists(const std::string& directory);
// True when the name holds anything, a link that leads nowhere included.
bool NameIsTaken(const std::string& fileName);
// The name of the file in `folder` (the working folder when empty) that is
// `name` without regard to case, as the folder spells it: `name` itself when
// the folder holds it so or holds no such file.
std::string FileNameAsSpelledIn(const std::string& folder, const std::string& name);
// The folder of the running executable.
std::string ExecutableDir();

// The size in bytes of an existing file; false when it has none.
bool FileSize(const std::string& fileName, std::uintmax_t& size);
// 0 when the file may be opened for reading, else the system's error number.
int ReadAccessError(const std::string& fileName);
// The whole content of a file, read through OpenForReading; false when it
// cannot be opened or read. May throw std::bad_alloc.
bool ReadWholeFile(const std::string& fileName, std::string& content);

// A write past the file-size limit then fails with EFBIG instead of ending
// the program. The routines below see to it themselves; the program also does
// it at start, for writes of its libraries.
void IgnoreFileSizeSignal();

// Makes `content` the whole text of the file `fileName`, as careful editors
// write: true when it is there, on the disk.
// - Links of that name are followed as the kernel follows them: at most 40,
//   and one in a sticky folder that every user may write only when it is the
//   writer's or the folder owner's. A link stays a link.
// - A missing file is created with the permissions of the user's umask.
// - Only a regular file that the user may write is replaced; a folder, a
//   device, a FIFO or a file the user may not write stays as it is.
// - The text goes to a new file beside the old one, which is renamed over it
//   only when the old file has one name and the new one takes the old one's
//   owner, group, mode, ACL and extended attributes. Otherwise (hard links,
//   another user's file, a folder the user may not write) the old file is
//   written in place, after room for the whole text was reserved, so that a
//   full disk or the file-size limit fails before its old text is touched.
// A failure leaves no new file behind and the old file as it was; only an
// error of the disk itself while a file is written in place, or a full disk
// on a file system that cannot reserve room, can leave it partly rewritten.
// The file reaches the disk, and then its folder when the file took the
// name anew.
bool ReplaceFile(const std::string& fileName, const std::string& content);

// The copy of the database that the importers read, beside it: `source` byte
// for byte in a new file put in place under `copy`, which replaces a file or
// a link of that name (the link itself, never the file it names). Empty text
// when the copy is complete; otherwise nothing of it is left, a file of that
// name stays as it was, and the result says why, as "Could not read file
// 'name': reason".
std::string MakeTemporaryCopy(const std::string& source, const std::string& copy);
// Why `copy` may not take the copy of `source`: they are one file (after the
// links), so that the copy would destroy the database. Empty text otherwise.
std::string TemporaryCopyRefusal(const std::string& source, const std::string& copy);
// Deletes `copy` when it still is the file MakeTemporaryCopy made there in
// this run; a file put there since, or one that is gone, stays as it is.
void RemoveTemporaryCopy(const std::string& copy);
