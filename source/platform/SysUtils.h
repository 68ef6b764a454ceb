#pragma once
// Text, number and file-name routines with the behaviour the system expects of
// its platform. Texts are 8-bit; on Linux the path separator is "/".

#include <cstdint>
#include <string>

std::string IntToStr(std::int64_t value);
// Upper-case hexadecimal, at least `digits` digits; a negative value is
// written as its 32-bit two's complement.
std::string IntToHex(std::int64_t value, int digits);
// Optional leading blanks, an optional sign, then decimal digits or hex digits
// after "$" or "0x". Raises EConvertError for anything else or a value outside
// 32 bits.
int StrToInt(const std::string& text);

// True only for an existing regular file.
bool FileExists(const std::string& fileName);
// True only for an existing folder.
bool DirectoryExists(const std::string& directory);
// The name of the file in `folder` (the working folder when empty) that is
// `name` without regard to case, as the folder spells it: `name` itself when
// the folder holds it so or holds no such file.
std::string FileNameAsSpelledIn(const std::string& folder, const std::string& name);
// The folder part of a path, without its trailing separator.
std::string ExtractFileDir(const std::string& fileName);
// The extension from the last dot of the name, dot included; empty if none.
std::string ExtractFileExt(const std::string& fileName);
// Replaces the extension (or appends it when the name has none).
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
// The folder of the running executable.
std::string ExecutableDir();
// The name as the file system spells it: the system's 8-bit text in UTF-8.
// Every routine that hands a file name to the operating system uses it.
std::string NativeFileName(const std::string& fileName);
