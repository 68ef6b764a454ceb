#pragma once
// Conversions between address bytes and their octal, hexadecimal and binary
// texts, and the trimming and upper-casing the field validators use.

#include <cstdint>
#include <string>
#include <string_view>

// First three characters as octal digits, unchecked; "" gives 0. A text of one
// or two characters raises ERangeError.
std::uint8_t OctalTextToByte(std::string_view text);
std::string ByteToOctalText(std::uint8_t value);
// Writes the three octal digits of ByteToOctalText at `out`; returns the end.
char* PutOctalByte(char* out, std::uint8_t value);
std::string ByteToHexText(std::uint8_t value);
// A leading "%x" number, low 8 bits; 0 when there is none.
std::uint8_t HexTextToByte(const std::string& text);
// Binary digits, most significant first, padded with "0" to minWidth.
std::string IntToBinaryText(std::int32_t value, std::int32_t minWidth);

// Only TAB and blank count as white space.
void TrimLeft(std::string& text);
void TrimRight(std::string& text);
void Trim(std::string& text);
// a to z only; every other byte stays.
void ToUpper(std::string& text);
// Digits in base 2 to 36 (others mean 10), zero-padded to width.
std::string UIntToText(std::uint32_t value, std::int32_t base, std::int32_t width);
