#pragma once
// A connection and the one table cursor on it, as the wizard form has them.

#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"

#include <gtest/gtest.h>

#include <string>

class DatabaseFixture : public ::testing::Test {
protected:
    void OpenFile(const std::string& fileName)
    {
        m_connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";User ID=Admin;Data Source="
                                         + fileName + ";Mode=Share Deny None");
        m_connection.SetLoginPrompt(false);
        m_connection.Open();
        m_table.SetConnection(&m_connection);
    }
    void OpenTable(const std::string& name)
    {
        m_table.Close();
        m_table.SetTableName(name);
        m_table.Open();
    }

    AdoConnection m_connection;
    AdoTable m_table;
};
