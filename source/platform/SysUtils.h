#pragma once
// Text, number and file-name routines with the behaviour the system expects of
// its platform. Texts are 8-bit; on Linux the path separator is "/". Those
// that ask the file system (FileExists, DirectoryExists, ExecutableDir) live
// with the rest of its dealings in FileSystem.h.

#include "platform/FileSystem.h"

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

// The folder part of a path, without its trailing separator.
std::string ExtractFileDir(const std::string& fileName);
// The extension from the last dot of the name, dot included; empty if none.
std::string ExtractFileExt(const std::string& fileName);
// Replaces the extension (or appends it when the name has none).
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
