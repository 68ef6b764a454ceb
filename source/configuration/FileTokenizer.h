#pragma once
// Reads a separated text file one field at a time. Line ends, comments, blank
// and comment lines, surrounding blanks and TABs and (optionally) double quotes
// are hidden; physical lines are counted so that a reader can say where a bad
// field stands. The readers decide where records begin and end.

#include <cstdint>
#include <fstream>
#include <string>

class FileTokenizer {
public:
    // Opens the file but reads nothing yet; a NUL comment character means none.
    FileTokenizer(const std::string& fileName, char separator, char commentChar, bool removeQuotes);
    virtual ~FileTokenizer() = default;

    FileTokenizer(const FileTokenizer&) = delete;
    FileTokenizer& operator=(const FileTokenizer&) = delete;

    // False once no further token can come, and from the start when the file
    // could not be opened.
    bool IsGood() const;
    // True with the next field (possibly empty). False when there is none: the
    // call that finds the end empties `token`, later calls leave it unchanged.
    bool GetNextToken(std::string& token);
    // The physical line (from 1) that the last token came from.
    int GetLineNumber() const;
    // Drops what is left of the current line.
    void SkipRestOfLine();

    // Splits "ooo/d/ooo/ooo", as accepted by IsValidElectronicAddress, into its
    // four bytes; an output whose piece is missing is left unchanged.
    static void ParseElectronicAddress(const std::string& address, std::uint8_t& controlOffice, std::uint8_t& lcc,
                                       std::uint8_t& transponder, std::uint8_t& device);

private:
    void ReadLine();
    bool AtEndOfFile() const;

    std::ifstream m_file;
    std::string m_fileName;
    bool m_good = false;
    bool m_removeQuotes;
    int m_lineNumber = 0;
    std::string m_line;
    char m_separator;
    char m_commentChar;
};
