#pragma once
// Trees and a catalogue for the tests of the signalling-side writers.

#include "configuration/SignInfo.h"
#include "configuration/SignRcc.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

// Joins lines, each ended by CR LF.
inline std::string CrLfLines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text.append(line).append("\r\n");
    return text;
}

// The moment the tests' headers are made at: "05/03/2024 14:07:09".
inline const DateTime TestMoment {2024, 3, 5, 14, 7, 9};

// Adds the control office, LCC and transponder of (co, lcc, tpr) where they
// are missing and sets their selected flags.
inline SignTransponder* AddPath(SignRcc& rcc, std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr,
                                bool selectCo = true, bool selectLcc = true, bool selectTpr = true)
{
    SignControlOffice* office = rcc.FindControlOffice(DeviceKey(co, 0, 0, 0, 0, ""));
    if (!office) {
        office = new SignControlOffice(co, 0, 0, 0, "");
        rcc.AddControlOffice(office);
    }
    office->SetSelected(selectCo);
    SignLcc* lccNode = office->FindLcc(DeviceKey(co, lcc, 0, 0, 0, ""));
    if (!lccNode) {
        lccNode = new SignLcc(co, lcc, 0, 0, "");
        rcc.AddLcc(lccNode);
    }
    lccNode->SetSelected(selectLcc);
    SignTransponder* transponder = lccNode->FindTransponder(DeviceKey(co, lcc, tpr, 0, 0, ""));
    if (!transponder) {
        transponder = new SignTransponder(co, lcc, tpr, 0, "");
        rcc.AddTransponder(transponder);
    }
    transponder->SetSelected(selectTpr);
    return transponder;
}

// Adds a selected device below an existing transponder; its IP settings are
// "10.1.0.<dev>", port 5000 + dev, gateway "10.2.0.<dev>" and subnet mask
// "255.255.<dev>.0".
template <typename Device>
Device* AddDevice(SignRcc& rcc, bool (SignRcc::*add)(Device*), std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr,
                  std::uint8_t dev, const std::string& geographicAddress, bool selected = true)
{
    auto* device = new Device(co, lcc, tpr, dev, geographicAddress);
    const std::string d = std::to_string(dev);
    device->SetIpSettings("10.1.0." + d, 5000 + dev, "10.2.0." + d, "255.255." + d + ".0");
    device->SetSelected(selected);
    if (!(rcc.*add)(device)) {
        delete device;
        ADD_FAILURE() << "device " << d << " not added";
        return nullptr;
    }
    return device;
}

// The catalogue of tests/data/export/SignTypes.csv and, below control office
// 10, LCC 2 and transponder 045 (37), one selected device of every class with
// a distinct value in every field:
//
//   3 intelligent indicator      83 MS3 sign, indicator at 84     130 matrix indicator
//   4 ALM                       100 MS4 sign, indicator at 101    200 VMS sign
//   5 tunnel device             102 MS4 sign without indicator   255 CIE sign
//   7 met detector               10 message sign
//
// Around them lie nodes that no writer may visit: an unselected control
// office before it and a selected one after it, an unselected LCC and an
// unselected transponder with selected devices, an unselected device and a
// signal site.
class SignTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(signInfo.LoadCsv(QELM2_TEST_DATA "/export/SignTypes.csv"));
    }

    void BuildFullTree()
    {
        AddPath(rcc, 8, 2, 5, false);
        AddDevice(rcc, &SignRcc::AddMessageSign, 8, 2, 5, 1, "B8/0001A")->SetSettings(10, 0, 1, 2, 1);
        AddPath(rcc, 20, 2, 5);
        AddDevice(rcc, &SignRcc::AddMessageSign, 20, 2, 5, 1, "B20/0001A")->SetSettings(10, 0, 1, 2, 1);
        AddPath(rcc, 10, 3, 5, true, false);
        AddDevice(rcc, &SignRcc::AddMessageSign, 10, 3, 5, 1, "B10/0301A")->SetSettings(10, 0, 1, 2, 1);
        AddPath(rcc, 10, 2, 5, true, true, false);
        AddDevice(rcc, &SignRcc::AddMessageSign, 10, 2, 5, 1, "B10/0201A")->SetSettings(10, 0, 1, 2, 1);

        AddPath(rcc, 10, 2, 37);
        auto add = [this](auto method, std::uint8_t dev, const char* geographicAddress) {
            return AddDevice(rcc, method, 10, 2, 37, dev, geographicAddress);
        };
        // Added out of address order: the writers follow the key order.
        add(&SignRcc::AddCIESign, 255, "M1234/0255M7")->SetSettings(60, 1, 1, 25, 0x0F, 0xF0);
        add(&SignRcc::AddIntelligentIndicator, 3, "A1/0003A");
        add(&SignRcc::AddALM, 4, "A1/0004B");
        add(&SignRcc::AddTunnelDevice, 5, "A1/0005J")->SetDeviceType(72);
        add(&SignRcc::AddMetDetector, 7, "A1/0007K");
        add(&SignRcc::AddMessageSign, 10, "M25/4567A")->SetSettings(10, 1, 150, 60, 2);
        auto* ms3 = add(&SignRcc::AddMS3Sign, 83, "M25/4570A");
        ms3->SetSettings(20, 1, 3, 12);
        ms3->SetEmiSettings(84, 41, "10.1.0.84", 6084);
        auto* ms4 = add(&SignRcc::AddMS4Sign, 100, "M25/4571A");
        ms4->SetSettings(30, 0, 4);
        ms4->SetEmiSettings(101, 40, "10.1.0.101", 6101);
        // An indicator type but no indicator address: the writers take the
        // address as the sign of an attached indicator.
        auto* plainMs4 = add(&SignRcc::AddMS4Sign, 102, "M25/4572A");
        plainMs4->SetSettings(31, 1, 2);
        plainMs4->SetEmiSettings(0, 40, "10.1.0.103", 6103);
        add(&SignRcc::AddMatrixIndicator, 130, "M25/4573B")->SetSettings(40, 17, 34);
        add(&SignRcc::AddVariMessageSign, 200, "B12M/0200L")->SetSettings(50, 1, 17, 0xA5, 0x5A);
        AddDevice(rcc, &SignRcc::AddMessageSign, 10, 2, 37, 150, "B10/0150A", false)->SetSettings(10, 0, 1, 2, 1);
        auto* site = new SigSite(10, 2, 37, 0, "M25/4567A");
        if (!rcc.AddSigSite(site)) {
            delete site;
            ADD_FAILURE() << "signal site not added";
        }
    }

    // A tree of one transponder (10, 2, 37) for a test's own devices.
    void BuildEmptyTransponder() { AddPath(rcc, 10, 2, 37); }

    SignRcc rcc;
    SignInfo signInfo;
};
