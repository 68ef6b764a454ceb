#include "platform/database/TextEncoding.h"

#include "platform/database/DatabaseError.h"

#include <cerrno>

Utf8ToWindows1252::Utf8ToWindows1252() : m_iconv(iconv_open("WINDOWS-1252", "UTF-8"))
{
    if (m_iconv == reinterpret_cast<iconv_t>(-1))
        throw EDatabaseError("The text conversion from UTF-8 to Windows-1252 is not available");
}

Utf8ToWindows1252::~Utf8ToWindows1252()
{
    iconv_close(m_iconv);
}

std::string Utf8ToWindows1252::operator()(std::string_view utf8)
{
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return std::string(utf8);

    std::string result(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* out = result.data();
    std::size_t outLeft = result.size();
    iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
        if (iconv(m_iconv, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            break; // cannot happen: no character grows from UTF-8 to one byte
        // Skip the character that has no 8-bit form (or a broken sequence)
        // and put "?" in its place.
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        *out++ = '?';
        --outLeft;
    }
    result.resize(result.size() - outLeft);
    return result;
}
