#include "platform/qt/QtText.h"

#include "platform/CodePage.h"

QString AnsiToQString(const std::string& text)
{
    std::u32string codePoints;
    codePoints.reserve(text.size());
    for (char c : text)
        codePoints.push_back(Windows1252ToCodePoint(static_cast<unsigned char>(c)));
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::string QStringToAnsi(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t codePoint : text.toUcs4())
        result.push_back(CodePointToWindows1252(codePoint));
    return result;
}

std::u32string CharactersOutsideWindows1252(const QString& text)
{
    std::u32string outside;
    for (char32_t codePoint : text.toUcs4())
        if (codePoint != U'?' && CodePointToWindows1252(codePoint) == '?')
            outside.push_back(codePoint);
    return outside;
}
