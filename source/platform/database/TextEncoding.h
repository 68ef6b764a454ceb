#pragma once
// Conversion between the UTF-8 texts of the file library and the system's
// 8-bit Windows-1252 texts. A character that has no 8-bit form becomes "?".

#include <iconv.h>

#include <string>
#include <string_view>

class Utf8ToWindows1252 {
public:
    Utf8ToWindows1252();
    ~Utf8ToWindows1252();
    Utf8ToWindows1252(const Utf8ToWindows1252&) = delete;
    Utf8ToWindows1252& operator=(const Utf8ToWindows1252&) = delete;

    std::string operator()(std::string_view utf8);

private:
    iconv_t m_iconv;
};
