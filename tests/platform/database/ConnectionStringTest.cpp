#include "platform/database/ConnectionString.h"

#include <gtest/gtest.h>

TEST(ConnectionString, PlainValuesStayUnquoted)
{
    EXPECT_EQ(ConnectionStringValue("C:\\data\\CO10.TMP"), "C:\\data\\CO10.TMP");
    EXPECT_EQ(ConnectionStringValue("/tmp/a b/CO10.TMP"), "/tmp/a b/CO10.TMP");
    EXPECT_EQ(ConnectionStringValue(""), "\"\"");
}

TEST(ConnectionString, AValueCannotChangeOtherProperties)
{
    for (const char* path : {"/tmp/a;Mode=Read;b.TMP", "/tmp/it's.TMP", "/tmp/\"quoted\".TMP", " lead.TMP",
                             "trail.TMP ", "/tmp/x;Data Source=/etc/passwd"}) {
        const std::string text = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ConnectionStringValue(path)
                               + ";Mode=Share Deny None";
        EXPECT_EQ(ConnectionStringProperty(text, "Data Source"), path) << text;
        EXPECT_EQ(ConnectionStringProperty(text, "mode"), "Share Deny None") << text;
    }
}

TEST(ConnectionString, ReadsThePropertiesOfTheWizardsString)
{
    const std::string text = "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";User ID=Admin;"
                             "Data Source=C:\\data\\CO10.TMP;Mode=Share Deny None;Extended Properties=\"\";"
                             "Jet OLEDB:SFP=False";
    EXPECT_EQ(ConnectionStringProperty(text, "DATA SOURCE"), "C:\\data\\CO10.TMP");
    EXPECT_EQ(ConnectionStringProperty(text, "Password"), "");
    EXPECT_EQ(ConnectionStringProperty(text, "Jet OLEDB:SFP"), "False");
    EXPECT_EQ(ConnectionStringProperty(text, "Locale Identifier"), std::nullopt);
    EXPECT_EQ(ConnectionStringProperty("Data Source = 'a''b' ; Mode=x", "Data Source"), "a'b");
}
