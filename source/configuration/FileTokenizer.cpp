#include "configuration/FileTokenizer.h"

#include "configuration/Conversions.h"
#include "platform/FileOpen.h"
#include "platform/SysUtils.h"

#include <algorithm>

FileTokenizer::FileTokenizer(const std::string& fileName, char separator, char commentChar, bool removeQuotes)
    : m_fileName(fileName),
      m_removeQuotes(removeQuotes),
      m_separator(separator),
      m_commentChar(commentChar)
{
    // Read in binary: ReadLine takes CR LF as the line end and keeps a lone CR,
    // as the text mode these files were written for did.
    OpenForReading(m_file, fileName);
    m_good = m_file.is_open();
}

bool FileTokenizer::IsGood() const
{
    return m_good;
}

int FileTokenizer::GetLineNumber() const
{
    return m_lineNumber;
}

void FileTokenizer::SkipRestOfLine()
{
    m_line.clear();
}

// Reached once a read has run into the end: a last line without a line feed, a
// read that found nothing, or a read error.
bool FileTokenizer::AtEndOfFile() const
{
    return !m_file.good();
}

void FileTokenizer::ReadLine()
{
    std::string line;
    std::getline(m_file, line);
    ++m_lineNumber;
    if (!m_file.eof() && !line.empty() && line.back() == '\r')
        line.pop_back();
    line.erase(std::min(line.find('\0'), line.size()));
    if (m_commentChar != '\0')
        line.erase(std::min(line.find(m_commentChar), line.size()));
    Trim(line);
    if (m_removeQuotes)
        std::erase(line, '"');
    m_line = std::move(line);
}

bool FileTokenizer::GetNextToken(std::string& token)
{
    if (!m_good)
        return false;
    while (m_line.empty() && !AtEndOfFile())
        ReadLine();
    if (m_line.empty()) {
        m_good = false;
        token.clear();
        return false;
    }
    auto separator = m_line.find(m_separator);
    std::string field = m_line.substr(0, separator);
    m_line.erase(0, separator == std::string::npos ? std::string::npos : separator + 1);
    Trim(field);
    if (AtEndOfFile() && m_line.empty())
        m_good = false;
    token = std::move(field);
    return true;
}

void FileTokenizer::ParseElectronicAddress(const std::string& address, std::uint8_t& controlOffice,
                                           std::uint8_t& lcc, std::uint8_t& transponder, std::uint8_t& device)
{
    std::uint8_t* outputs[] = {&controlOffice, &lcc, &transponder, &device};
    std::size_t start = 0;
    for (int piece = 0; piece < 4 && start <= address.size(); ++piece) {
        auto slash = address.find('/', start);
        std::string text = address.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        *outputs[piece] = piece == 1 ? static_cast<std::uint8_t>(StrToInt(text)) : OctalTextToByte(text);
        start = slash == std::string::npos ? address.size() + 1 : slash + 1;
    }
}
