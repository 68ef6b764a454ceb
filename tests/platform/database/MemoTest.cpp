#include "DatabaseFixture.h"
#include "support/JetWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Numbers(std::size_t size)
{
    std::string text;
    for (int i = 0; text.size() < size; ++i)
        text += std::to_string(i) + ' ';
    return text.substr(0, size);
}

} // namespace

// mdbtools turns a memo into text in a buffer of 16 KB unless told more;
// memos of every length read whole, whatever their text takes in UTF-8.
class Memo : public DatabaseFixture {};

TEST_F(Memo, ReadsEveryLengthWhole)
{
    const std::vector<std::string> texts = {
        Numbers(8191),  Numbers(8192),           Numbers(16383),
        Numbers(16384), Numbers(100000),         std::string(9000, '\xE9'), // two bytes each in UTF-8
        "short",        Numbers(1000) + "\x80\xE9", // a euro sign: three bytes in UTF-8
    };
    std::vector<std::vector<Variant>> rows;
    for (const std::string& text : texts)
        rows.push_back({Variant(text)});
    TempDir folder;
    const std::string file = folder.File("memo.mdb");
    WriteJetDatabase(file, {{"tblNotes", {{"Note", FieldType::Memo}}, rows}});

    OpenFile(file);
    OpenTable("tblNotes");
    for (const std::string& text : texts) {
        ASSERT_FALSE(m_table.Eof());
        const std::string read = m_table.FieldByName("Note").AsString();
        EXPECT_EQ(read.size(), text.size());
        EXPECT_TRUE(read == text) << "a memo of " << text.size() << " characters";
        m_table.Next();
    }
    EXPECT_TRUE(m_table.Eof());
}
