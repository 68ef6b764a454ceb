#include "configuration/FileTokenizer.h"

#include "platform/Exception.h"
#include "support/TempDir.h"
#include "support/UnopenableFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace std::string_view_literals;

namespace {

using Tokens = std::vector<std::pair<std::string, int>>; // token, line number

void WriteFile(const std::string& path, std::string_view content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Every line feed not yet preceded by a CR becomes CR LF.
std::string WithCrLf(std::string_view content)
{
    std::string converted;
    for (char c : content) {
        if (c == '\n' && (converted.empty() || converted.back() != '\r'))
            converted += '\r';
        converted += c;
    }
    return converted;
}

struct Result {
    Tokens tokens;
    int finalLine = 0;
};

Result TokenizeAll(const std::string& path, char comment = ';', bool removeQuotes = true)
{
    FileTokenizer tokenizer(path, ',', comment, removeQuotes);
    Result result;
    std::string token;
    while (tokenizer.GetNextToken(token))
        result.tokens.emplace_back(token, tokenizer.GetLineNumber());
    EXPECT_FALSE(tokenizer.IsGood());
    result.finalLine = tokenizer.GetLineNumber();
    return result;
}

} // namespace

TEST(FileTokenizer, TokensAndLineNumbersOfLfAndCrLfFilesAlike)
{
    struct Case {
        const char* name;
        std::string_view content;
        Tokens tokens;
        int finalLine;
        char comment = ';';
        bool removeQuotes = true;
    } cases[] = {
        {"empty file", ""sv, {}, 1},
        {"blank and comment lines only", "; head\n\n \t \n;\n"sv, {}, 5},
        {"comment line without line feed", "\n; tail"sv, {}, 2},
        {"comment cut before trimming", "EMI,1 ; note\n"sv, {{"EMI", 1}, {"1", 1}}, 2},
        {"comment inside a field", "EM;I,1\n"sv, {{"EM", 1}}, 2},
        {"separator then comment", "a,;c\nd\n"sv, {{"a", 1}, {"d", 2}}, 3},
        {"quotes removed before splitting", "\"A,B\",C\n"sv, {{"A", 1}, {"B", 1}, {"C", 1}}, 2},
        {"line of quotes only is skipped", "\"\"\nx\n"sv, {{"x", 2}}, 3},
        {"quoted blank gives an empty token", "\" \"\n"sv, {{"", 1}}, 2},
        {"blanks and TABs around fields", " a ,\tb\t\n"sv, {{"a", 1}, {"b", 1}}, 2},
        {"lone separator", ",\n"sv, {{"", 1}}, 2},
        {"leading empty field", ",a\n"sv, {{"", 1}, {"a", 1}}, 2},
        {"trailing separator adds no field", "a,b,\nc\n"sv, {{"a", 1}, {"b", 1}, {"c", 2}}, 3},
        {"tokens flow across skipped lines", "a\n\n;x\n  b,c\n"sv, {{"a", 1}, {"b", 4}, {"c", 4}}, 5},
        {"no final line feed", "x\ny,z"sv, {{"x", 1}, {"y", 2}, {"z", 2}}, 2},
        {"lone CR stays in the field", "a\rb,c\n"sv, {{"a\rb", 1}, {"c", 1}}, 2},
        {"CR before the end of the file stays", "a\r"sv, {{"a\r", 1}}, 1},
        {"only the CR of a CR LF pair goes", "a\r\r\nb\n"sv, {{"a\r", 1}, {"b", 2}}, 3},
        {"other control characters are not white space", "\fa\n"sv, {{"\fa", 1}}, 2},
        {"NUL ends the line", "ab\0cd,e\nf\n"sv, {{"ab", 1}, {"f", 2}}, 3},
        {"line starting with NUL is empty", "\0x\ny\n"sv, {{"y", 2}}, 3},
        {"bytes above 127 pass", "\xE9t\xE9,\xFF\n"sv, {{"\xE9t\xE9", 1}, {"\xFF", 1}}, 2},
        {"quotes kept when removal is off", "\"a,b\"\n"sv, {{"\"a", 1}, {"b\"", 1}}, 2, ';', false},
        {"no comment character", "a;b,c\n"sv, {{"a;b", 1}, {"c", 1}}, 2, '\0'},
        {"other comment character", "a;b!c\n!x\n"sv, {{"a;b", 1}}, 3, '!'},
    };
    TempDir dir;
    for (const auto& c : cases) {
        for (bool crLf : {false, true}) {
            std::string path = dir.File(crLf ? "crlf.txt" : "lf.txt");
            WriteFile(path, crLf ? WithCrLf(c.content) : std::string(c.content));
            Result result = TokenizeAll(path, c.comment, c.removeQuotes);
            EXPECT_EQ(result.tokens, c.tokens) << c.name << (crLf ? " (CR LF)" : "");
            EXPECT_EQ(result.finalLine, c.finalLine) << c.name << (crLf ? " (CR LF)" : "");
        }
    }
}

TEST(FileTokenizer, GoodFlagAroundTheLastField)
{
    TempDir dir;
    std::string token;

    // Without a final line feed the field that empties the file finishes it.
    WriteFile(dir.File("open.txt"), "x,y");
    FileTokenizer open(dir.File("open.txt"), ',', ';', true);
    EXPECT_TRUE(open.IsGood());
    EXPECT_TRUE(open.GetNextToken(token));
    EXPECT_TRUE(open.IsGood());
    EXPECT_TRUE(open.GetNextToken(token));
    EXPECT_EQ(token, "y");
    EXPECT_FALSE(open.IsGood());
    EXPECT_FALSE(open.GetNextToken(token));
    EXPECT_EQ(token, "y") << "a finished tokenizer leaves the token unchanged";

    // With one, a further read finds the end and counts a line.
    WriteFile(dir.File("closed.txt"), "x\n");
    FileTokenizer closed(dir.File("closed.txt"), ',', ';', true);
    EXPECT_TRUE(closed.GetNextToken(token));
    EXPECT_TRUE(closed.IsGood());
    EXPECT_EQ(closed.GetLineNumber(), 1);
    EXPECT_FALSE(closed.GetNextToken(token));
    EXPECT_EQ(token, "");
    EXPECT_EQ(closed.GetLineNumber(), 2);
    token = "kept";
    EXPECT_FALSE(closed.GetNextToken(token));
    EXPECT_EQ(token, "kept");
    EXPECT_EQ(closed.GetLineNumber(), 2);
}

TEST(FileTokenizer, FileThatDoesNotOpenIsFinishedFromTheStart)
{
    TempDir dir;
    WriteFile(dir.File("present.txt"), "a,b\n");
    for (bool present : {false, true}) {
        std::optional<UnopenableFiles> unopenable;
        if (present)
            unopenable.emplace();
        FileTokenizer tokenizer(dir.File(present ? "present.txt" : "absent.txt"), ',', ';', true);
        EXPECT_FALSE(tokenizer.IsGood()) << present;
        std::string token = "kept";
        EXPECT_FALSE(tokenizer.GetNextToken(token)) << present;
        EXPECT_EQ(token, "kept") << present;
        EXPECT_EQ(tokenizer.GetLineNumber(), 0) << present;
    }
}

TEST(FileTokenizer, SkipRestOfLine)
{
    TempDir dir;
    WriteFile(dir.File("f.txt"), "a,b,c\n\nd,e\n");
    FileTokenizer tokenizer(dir.File("f.txt"), ',', ';', true);
    std::string token;
    ASSERT_TRUE(tokenizer.GetNextToken(token));
    tokenizer.SkipRestOfLine();
    EXPECT_EQ(tokenizer.GetLineNumber(), 1);
    ASSERT_TRUE(tokenizer.GetNextToken(token));
    EXPECT_EQ(token, "d");
    EXPECT_EQ(tokenizer.GetLineNumber(), 3);
    ASSERT_TRUE(tokenizer.GetNextToken(token));
    EXPECT_EQ(token, "e");
    // The line is used up already: skipping changes nothing.
    tokenizer.SkipRestOfLine();
    EXPECT_TRUE(tokenizer.IsGood());
    EXPECT_FALSE(tokenizer.GetNextToken(token));
    EXPECT_EQ(tokenizer.GetLineNumber(), 4);
}

TEST(FileTokenizer, ParseElectronicAddress)
{
    std::uint8_t co = 0, lcc = 0, tpr = 0, dev = 0;
    FileTokenizer::ParseElectronicAddress("012/3/045/101", co, lcc, tpr, dev);
    EXPECT_EQ(co, 10);
    EXPECT_EQ(lcc, 3);
    EXPECT_EQ(tpr, 37);
    EXPECT_EQ(dev, 65);

    // Missing pieces leave their outputs alone; pieces after the fourth are ignored.
    co = lcc = tpr = dev = 99;
    FileTokenizer::ParseElectronicAddress("001/7", co, lcc, tpr, dev);
    EXPECT_EQ(co, 1);
    EXPECT_EQ(lcc, 7);
    EXPECT_EQ(tpr, 99);
    EXPECT_EQ(dev, 99);
    FileTokenizer::ParseElectronicAddress("002/2/003/004/777", co, lcc, tpr, dev);
    EXPECT_EQ(dev, 4);

    EXPECT_THROW(FileTokenizer::ParseElectronicAddress("012/x/045/101", co, lcc, tpr, dev), EConvertError);
}
