#pragma once
// The system's texts are 8-bit Windows-1252. These convert them to and from
// Unicode at the edges: Qt, the file library and the file system, whose
// names are UTF-8.

#include <string>
#include <string_view>

char32_t Windows1252ToCodePoint(unsigned char byte);
// A character without a Windows-1252 form becomes "?".
char CodePointToWindows1252(char32_t codePoint);

std::string Windows1252ToUtf8(std::string_view text);
// A character without a Windows-1252 form, or a broken sequence, becomes "?".
std::string Utf8ToWindows1252(std::string_view text);
