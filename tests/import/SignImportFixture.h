#pragma once
// A site database, the test catalogue of tests/data/import/SignTypes.csv and
// a form to run the signalling-side importers on, with lookups into the tree
// they fill.

#include "ImportTestForm.h"
#include "configuration/SignInfo.h"
#include "support/SiteDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

// The IP settings of a node, in the order SetIpSettings takes them.
struct IpSettings {
    std::string ipAddress;
    std::int32_t port = 0;
    std::string gateway;
    std::string subnetMask;
    bool operator==(const IpSettings&) const = default;
};

inline IpSettings IpSettingsOf(const Qelm2Device& device)
{
    return {device.GetIpAddress(), device.GetPort(), device.GetGateway(), device.GetSubnetMask()};
}

inline std::ostream& operator<<(std::ostream& out, const IpSettings& ip)
{
    return out << '{' << ip.ipAddress << ", " << ip.port << ", " << ip.gateway << ", " << ip.subnetMask << '}';
}

// A device's class and settings in one line, the settings in their getter's
// order, for example "MS3 20 1 3 12 9 219".
inline std::string SettingsText(const Qelm2Device* device)
{
    std::int32_t type = 0, lineCount = 0, reducedLength = 0, confirmationTime = 0, cieMode = 0;
    std::uint8_t lantern = 0, db1 = 0, db2 = 0;
    auto join = [](const char* kind, std::initializer_list<int> values) {
        std::string text = kind;
        for (int value : values)
            text += " " + std::to_string(value);
        return text;
    };
    if (auto* sign = dynamic_cast<const MessageSign*>(device)) {
        sign->GetSettings(type, lantern, db1, db2, lineCount);
        return join("EMS", {type, lantern, db1, db2, lineCount});
    }
    if (auto* sign = dynamic_cast<const MS3Sign*>(device)) {
        sign->GetSettings(type, lantern, lineCount, reducedLength, db1, db2);
        return join("MS3", {type, lantern, lineCount, reducedLength, db1, db2});
    }
    if (auto* sign = dynamic_cast<const MS4Sign*>(device)) {
        sign->GetSettings(type, lantern, db1, db2, lineCount);
        return join("MS4", {type, lantern, db1, db2, lineCount});
    }
    if (auto* indicator = dynamic_cast<const MatrixIndicator*>(device)) {
        indicator->GetSettings(type, db1, db2);
        return join("EMI", {type, db1, db2});
    }
    if (auto* sign = dynamic_cast<const VariMessageSign*>(device)) {
        sign->GetSettings(type, lantern, confirmationTime, db1, db2);
        return join("VMS", {type, lantern, confirmationTime, db1, db2});
    }
    if (auto* sign = dynamic_cast<const CIESign*>(device)) {
        sign->GetSettings(type, cieMode, lantern, confirmationTime, db1, db2);
        return join("CIE", {type, cieMode, lantern, confirmationTime, db1, db2});
    }
    if (auto* tunnel = dynamic_cast<const TunnelDevice*>(device)) {
        tunnel->GetDeviceType(db1);
        return join("TUN", {db1});
    }
    if (dynamic_cast<const ALM*>(device))
        return "ALM";
    if (dynamic_cast<const MetDetector*>(device))
        return "MET";
    if (dynamic_cast<const IntelligentIndicator*>(device))
        return "94xx";
    return device ? "other" : "none";
}

class SignImportTest : public ::testing::Test {
protected:
    SignImportTest() { EXPECT_TRUE(m_signInfo.LoadCsv(QELM2_TEST_DATA "/import/SignTypes.csv")); }

    // Writes the site database and opens it in the form.
    void OpenDatabase() { OpenDatabase(m_database); }
    void OpenDatabase(const SiteDatabase& database)
    {
        const std::string path = m_temp.File("CO" + std::to_string(++m_files) + ".TMP");
        database.Write(path);
        ASSERT_TRUE(m_form.OpenDatabase(path));
    }
    // Runs the importer on the database with an empty tree and no boxes
    // shown, for tests that import one database after another.
    void ImportFrom(const SiteDatabase& database, void (FormImport::*importer)())
    {
        Tree().Clear();
        m_form.m_box.Clear();
        OpenDatabase(database);
        (m_form.*importer)();
    }

    SignRcc& Tree() { return m_form.m_signRcc; }

    SignControlOffice* ControlOffice(std::uint8_t co) { return Tree().FindControlOffice(DeviceKey(co, 0, 0, 0, 0, "")); }
    SignLcc* Lcc(std::uint8_t co, std::uint8_t lcc)
    {
        SignControlOffice* office = ControlOffice(co);
        return office ? office->FindLcc(DeviceKey(co, lcc, 0, 0, 0, "")) : nullptr;
    }
    SignTransponder* Transponder(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr)
    {
        SignLcc* lccNode = Lcc(co, lcc);
        return lccNode ? lccNode->FindTransponder(DeviceKey(co, lcc, tpr, 0, 0, "")) : nullptr;
    }

    // The device at the address, whatever its class, or null.
    Qelm2Device* Device(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr, std::uint8_t dev)
    {
        SignTransponder* transponder = Transponder(co, lcc, tpr);
        for (Qelm2Device* device = transponder ? transponder->GetFirstDevice() : nullptr; device;
             device = transponder->GetNextDevice())
            if (device->GetDeviceAddress() == dev)
                return device;
        return nullptr;
    }

    int DeviceCount(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr)
    {
        SignTransponder* transponder = Transponder(co, lcc, tpr);
        int count = 0;
        for (Qelm2Device* device = transponder ? transponder->GetFirstDevice() : nullptr; device;
             device = transponder->GetNextDevice())
            ++count;
        return count;
    }

    SignInfo m_signInfo;
    TempDir m_temp;
    int m_files = 0;
    SiteDatabase m_database;
    ImportTestForm m_form {&m_signInfo};
};
