#pragma once
// Runs detection-side importers on a site database built in the test, with
// helpers for the rows of the network tables and for reaching the nodes the
// import placed.

#include "ImportTestForm.h"
#include "import/BexorLookup.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Importer = void (FormImport::*)();

// The five network importers in the driver's order.
inline const std::vector<Importer> kNetworkImporters = {
    &FormImport::ImportControlOffices, &FormImport::ImportLccs, &FormImport::ImportTransponders,
    &FormImport::ImportOutstations, &FormImport::ImportSites};

class BexorImportTest : public ::testing::Test {
protected:
    // Writes the database and runs the importers on it in turn.
    void Import(const std::vector<Importer>& importers)
    {
        const std::string path = m_temp.File("CO10.TMP");
        m_database.Write(path);
        ASSERT_TRUE(m_form.OpenDatabase(path));
        for (Importer importer : importers)
            (m_form.*importer)();
    }

    // The network importers followed by the given ones.
    void ImportAfterNetwork(const std::vector<Importer>& importers)
    {
        std::vector<Importer> all = kNetworkImporters;
        all.insert(all.end(), importers.begin(), importers.end());
        Import(all);
    }

    // A fresh database, tree and record of messages for the next case of a
    // table of cases.
    void Reset()
    {
        m_database = SiteDatabase();
        m_form.m_bexorRcc.Clear();
        m_form.m_box.Clear();
    }

    // Rows of the network tables; addresses are given as the database holds
    // them, the LCC number in decimal.
    void AddControlOffice(const std::string& co)
    {
        m_database.AddRow("tblCo", {{"CoAddress", co}});
    }
    void AddLcc(const std::string& co, const std::string& lcc)
    {
        m_database.AddRow("tblLcc", {{"CoAddress", co}, {"DevAddress", lcc}});
    }
    // The transponder's geographic address is "T" and its address text.
    void AddTransponder(const std::string& co, const std::string& lcc, const std::string& tpr,
                        const std::string& connection = "1")
    {
        m_database.AddRow("tblTpr", {{"CoAddress", co},
                                     {"LccDevAddress", lcc},
                                     {"DevAddress", tpr},
                                     {"LCCConnection", connection},
                                     {"GeogAddress", "T" + tpr}});
    }
    void AddOutstation(const std::string& co, const std::string& lcc, const std::string& tpr, const std::string& os,
                       const std::string& ipAddress = "")
    {
        m_database.AddRow("tblOs", {{"CoAddress", co},
                                    {"LccDevAddress", lcc},
                                    {"TprDevAddress", tpr},
                                    {"DevAddress", os},
                                    {"IPAddress", ipAddress}});
    }
    void AddSite(const std::string& co, const std::string& lcc, const std::string& tpr, const std::string& os,
                 const std::string& site, bool tcFlag = false, bool eraSite = false)
    {
        m_database.AddRow("tblSite", {{"CoAddress", co},
                                      {"LccDevAddress", lcc},
                                      {"TprDevAddress", tpr},
                                      {"OsDevAddress", os},
                                      {"DevAddress", site},
                                      {"TcFlag", tcFlag},
                                      {"ERASite", eraSite}});
    }
    // Control office 012, LCC 2, transponder 001, outstation 001, site 001.
    void AddNetwork()
    {
        AddControlOffice("012");
        AddLcc("012", "2");
        AddTransponder("012", "2", "001");
        AddOutstation("012", "2", "001", "001");
        AddSite("012", "2", "001", "001", "001");
    }

    // The network of AddNetwork with four sites, and a row in every parameter
    // table: each queue-protection and congestion-monitoring table names a
    // site of its own (001 to 004 in table order).
    void AddEveryTable()
    {
        AddNetwork();
        for (const char* site : {"002", "003", "004"})
            AddSite("012", "2", "001", "001", site);
        const std::vector<std::pair<std::string, Variant>> address = {
            {"CoAddress", "012"}, {"LccDevAddress", "2"}, {"TprDevAddress", "001"}, {"DevAddress", "001"}};
        auto with = [&](std::vector<std::pair<std::string, Variant>> values) {
            values.insert(values.begin(), address.begin(), address.end());
            return values;
        };
        m_database.AddRow("tblSiteDefaults", with({{"HIOCCSmoothingFactor", 5}}));
        m_database.AddRow("tblLaneDefaults", with({{"LaneNum", 1}, {"HIOCC2NumberOfVehicles", 6}}));
        m_database.AddRow("tblOsDefaults", with({{"OALLoggingControl", 7}}));
        const char* tables[] = {"tblQpSig", "tblQpSign", "tblCmSig", "tblCmSign"};
        for (int i = 0; i < 4; ++i)
            m_database.AddRow(tables[i], {{"SiteCoAddress", "012"},
                                          {"SiteLccDevAddress", "2"},
                                          {"SiteTprDevAddress", "001"},
                                          {"SiteDevAddress", "00" + std::to_string(i + 1)}});
    }

    // Every detection-side importer in the driver's order.
    void ImportEveryTable()
    {
        ImportAfterNetwork({&FormImport::ImportSiteDefaults, &FormImport::ImportLaneDefaults,
                            &FormImport::ImportOutstationDefaults, &FormImport::ImportQueueProtectionSignals,
                            &FormImport::ImportQueueProtectionSigns, &FormImport::ImportCongestionMonitoringSignals,
                            &FormImport::ImportCongestionMonitoringSigns});
    }

    // -1 for a site that is not in the tree.
    std::int32_t SiteControl(std::uint8_t site)
    {
        BexorSite* node = Site(10, 2, 1, 1, site);
        return node ? node->GetSiteControl() : -1;
    }

    // Nodes of the tree by their address bytes; null when absent.
    BexorLcc* Lcc(std::uint8_t co, std::uint8_t lcc) { return FindBexorLcc(m_form.m_bexorRcc, co, lcc); }
    BexorTransponder* Transponder(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr)
    {
        return FindBexorTransponder(m_form.m_bexorRcc, co, lcc, tpr);
    }
    BexorOutstation* Outstation(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr, std::uint8_t os)
    {
        return FindBexorOutstation(m_form.m_bexorRcc, co, lcc, tpr, os);
    }
    BexorSite* Site(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr, std::uint8_t os, std::uint8_t site)
    {
        BexorOutstation* parent = Outstation(co, lcc, tpr, os);
        return parent ? parent->FindSiteByAddress(site) : nullptr;
    }
    // The site of AddNetwork.
    BexorSite* NetworkSite() { return Site(10, 2, 1, 1, 1); }

    TempDir m_temp;
    SiteDatabase m_database;
    ImportTestForm m_form;
};
