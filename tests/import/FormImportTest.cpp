#include "import/FormImport.h"

#include "ImportTestForm.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(FormImport, TableMessageNameReplacesTheFirstLetterOfTblByATab)
{
    EXPECT_EQ(TableMessageName("tblCo"), "\tblCo");
    EXPECT_EQ(TableMessageName("Site Data"), "Site Data");
    EXPECT_EQ(TableMessageName("MS Type Data"), "MS Type Data");
    EXPECT_EQ(TableMessageName("TBLCo"), "TBLCo");
}

TEST(FormImport, OpensASiteDatabaseAndChecksItsTables)
{
    TempDir temp;
    SiteDatabase database;
    database.Write(temp.File("CO10.TMP"));

    ImportTestForm form;
    ASSERT_TRUE(form.OpenDatabase(temp.File("CO10.TMP")));
    std::string message;
    EXPECT_TRUE(form.CheckDatabaseTables(message));
    EXPECT_TRUE(form.m_hasComControlOffices);
    EXPECT_TRUE(form.OpenTable("tblCo"));
    EXPECT_FALSE(form.OpenDatabase(temp.File("missing.TMP")));
}
