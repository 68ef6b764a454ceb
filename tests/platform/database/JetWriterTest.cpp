#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"
#include "platform/database/DatabaseError.h"

#include "DatabaseFixture.h"
#include "support/FixedClock.h"
#include "support/JetWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Output of one of the command-line tools that come with mdbtools.
std::string RunTool(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe)
        return "cannot run " + command;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), n);
    return output;
}

JetTable Sample()
{
    JetTable table;
    table.name = "tblSample";
    table.columns = {
        {"CoAddress", FieldType::Text, 3, "\"def\"", true},
        {"Count", FieldType::LongInteger, 0, "=15"},
        {"Small", FieldType::Integer, 0, "-2"},
        {"Tiny", FieldType::Byte},
        {"Ratio", FieldType::Double, 0, "0.5"},
        {"Price", FieldType::Currency},
        {"Weight", FieldType::Single},
        {"Flag", FieldType::Boolean, 0, "Yes"},
        {"Stamp", FieldType::DateTime, 0, "Now()"},
        {"Note", FieldType::Memo},
    };
    table.rows = {
        {"010", 7, -300, 255, 2.25, 1.5, 0.75, true, "04/04/2005 12:28:17", "first note"},
        {"\xE9t\xE9", Variant(), Variant(), Variant(), Variant(), Variant(), Variant(), false, Variant(), Variant()},
    };
    return table;
}

} // namespace

TEST(JetWriter, WritesWhatTheLayerReadsBack)
{
    TempDir folder;
    const std::string file = folder.File("sample.mdb");
    WriteJetDatabase(file, {Sample(), {"Empty", {{"Name", FieldType::Text, 10}}, {}}});

    AdoConnection connection;
    connection.SetConnectionString("Data Source=" + file);
    connection.Open();
    std::vector<std::string> names;
    connection.GetTableNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"tblSample", "Empty"}));

    AdoTable table;
    table.SetConnection(&connection);
    table.SetTableName("TBLSAMPLE");
    table.Open();
    ASSERT_FALSE(table.Eof());
    const char* expected[][2] = {
        {"CoAddress", "010"}, {"Count", "7"}, {"Small", "-300"}, {"Tiny", "255"}, {"Ratio", "2.25"},
        {"Price", "1.5"}, {"Weight", "0.75"}, {"Flag", "True"}, {"Stamp", "04/04/2005 12:28:17"},
        {"Note", "first note"},
    };
    for (const auto& [column, text] : expected)
        EXPECT_EQ(table.FieldByName(column).AsString(), text) << column;
    table.Next();
    EXPECT_EQ(table.FieldByName("CoAddress").AsString(), "\xE9t\xE9");
    EXPECT_TRUE(table.FieldByName("Count").IsNull());
    EXPECT_FALSE(table.FieldByName("Flag").AsBoolean());
    table.Next();
    EXPECT_TRUE(table.Eof());

    FixedClock clock({2024, 2, 29, 8, 0, 1});
    table.Insert();
    EXPECT_EQ(table.FieldByName("CoAddress").AsString(), "def");
    EXPECT_EQ(table.FieldByName("Count").AsInteger(), 15);
    EXPECT_EQ(table.FieldByName("Small").AsInteger(), -2);
    EXPECT_TRUE(table.FieldByName("Tiny").IsNull());
    EXPECT_DOUBLE_EQ(table.FieldByName("Ratio").AsFloat(), 0.5);
    EXPECT_TRUE(table.FieldByName("Flag").AsBoolean());
    EXPECT_EQ(table.FieldByName("Stamp").AsString(), "29/02/2024 08:00:01");
    EXPECT_TRUE(table.FieldByName("CoAddress").Required());
    EXPECT_FALSE(table.FieldByName("Count").Required());
}

TEST(JetWriter, WritesWhatMdbtoolsReads)
{
    TempDir folder;
    const std::string file = folder.File("sample.mdb");
    WriteJetDatabase(file, {Sample()});
    EXPECT_EQ(RunTool("mdb-tables -1 '" + file + "'"), "tblSample\n");
    EXPECT_EQ(RunTool("mdb-export -T '%d/%m/%Y %H:%M:%S' '" + file + "' tblSample"),
              "CoAddress,Count,Small,Tiny,Ratio,Price,Weight,Flag,Stamp,Note\n"
              "\"010\",7,-300,255,2.25,1.5000,0.75,1,\"04/04/2005 12:28:17\",\"first note\"\n"
              "\"\xC3\xA9t\xC3\xA9\",,,,,,,0,,\n");
    const std::string schema = RunTool("mdb-schema '" + file + "' access");
    EXPECT_NE(schema.find("[CoAddress]\t\t\tText (3) NOT NULL"), std::string::npos) << schema;
    EXPECT_NE(schema.find("[Note]\t\t\tMemo/Hyperlink"), std::string::npos) << schema;
    const std::string properties = RunTool("mdb-prop '" + file + "' tblSample");
    EXPECT_NE(properties.find("DefaultValue: \"def\""), std::string::npos) << properties;
    EXPECT_NE(properties.find("DefaultValue: Now()"), std::string::npos) << properties;
}

// The properties of a table of 200 columns span several long-value pages and
// its definition two pages.
TEST(JetWriter, WritesWideTablesMdbtoolsReads)
{
    TempDir folder;
    const std::string file = folder.File("wide.mdb");
    JetTable wide;
    wide.name = "Wide";
    std::vector<Variant> row;
    for (int i = 1; i <= 200; ++i) {
        wide.columns.push_back({"LongColumnNameNumber" + std::to_string(i), FieldType::LongInteger, 0,
                                std::to_string(i * 3)});
        row.emplace_back(i);
    }
    wide.rows.push_back(std::move(row));
    WriteJetDatabase(file, {wide});
    const std::string properties = RunTool("mdb-prop '" + file + "' Wide");
    EXPECT_NE(properties.find("name: LongColumnNameNumber200\n\tDefaultValue: 600\n"),
              std::string::npos) << properties.substr(0, 400);
    const std::string csv = RunTool("mdb-export '" + file + "' Wide");
    EXPECT_EQ(csv.substr(csv.size() - 13), ",198,199,200\n");
}

// A memo longer than a row holds goes to a chain of long-value pages.
class JetWriterFile : public DatabaseFixture {};

TEST_F(JetWriterFile, WritesLongMemosOnLongValuePages)
{
    TempDir folder;
    const std::string file = folder.File("memo.mdb");
    std::string text;
    for (int i = 0; text.size() < 6000; ++i)
        text += std::to_string(i) + ' ';
    WriteJetDatabase(file, {{"tblNotes", {{"Note", FieldType::Memo}}, {{text}, {"short"}}}});

    OpenFile(file);
    OpenTable("tblNotes");
    EXPECT_EQ(m_table.FieldByName("Note").AsString(), text);
    m_table.Next();
    EXPECT_EQ(m_table.FieldByName("Note").AsString(), "short");
    EXPECT_EQ(RunTool("mdb-export -H '" + file + "' tblNotes"), "\"" + text + "\"\n\"short\"\n");
}
