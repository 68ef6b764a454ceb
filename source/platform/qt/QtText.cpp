#include "platform/qt/QtText.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes the code page leaves
// undefined stand for the C1 control of the same value, as Windows maps them.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ToCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    return byte;
}

char ToByte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString AnsiToQString(const std::string& text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    for (char c : text)
        codePoints.push_back(ToCodePoint(static_cast<unsigned char>(c)));
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::string QStringToAnsi(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t codePoint : text.toUcs4())
        result.push_back(ToByte(codePoint));
    return result;
}
