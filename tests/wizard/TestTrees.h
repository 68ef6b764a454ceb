#pragma once
// Small network trees for the list pages, built through the trees' own Adds.

#include "configuration/BexorRcc.h"
#include "configuration/SignRcc.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// A tree that cannot be built as written is a fault of the test itself.
inline void MustPlace(bool placed)
{
    if (!placed)
        throw std::logic_error("test tree: a node was not placed");
}

// Detection side. Control office 10 ("North", issue 7) and 20. Under 10, all
// RS485 unless said:
//   LCC 1 "LCC1", master/slave, slave IP only: T1 master, T2 slave, T3 single
//     over IP, T4 invalid; T1 holds OS1 (comm flag, offset 12), OS2 over IP and
//     OS4 (offset 3); T2 holds OS3.
//   LCC 2 "M25M", single: T5 single with OS5, T6 slave.
//   LCC 3 "IPONLY", master/slave: T7 master over IP.
//   LCC 4 "SLAVES", master/slave: T8 slave.
//   LCC 5 "LONESLAVE", single: T9 slave.
//   LCC 6 "INVALID": T10 invalid.
// Under 20: LCC 1 "FAR" with a single transponder.
struct KaveTree {
    explicit KaveTree(BexorRcc& rcc);

    BexorControlOffice* north;
    BexorLcc *lcc1, *lcc2;
    BexorTransponder *t1, *t2, *t5, *t6;
    BexorOutstation *os1, *os3, *os4;
};

inline KaveTree::KaveTree(BexorRcc& rcc)
{
    auto controlOffice = [&](std::uint8_t co, const char* name, std::int32_t issue) {
        auto* node = new BexorControlOffice(co, 0, 0, 0, "");
        node->SetSettings(name, issue, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
        MustPlace(rcc.AddControlOffice(node));
        return node;
    };
    auto lcc = [&](std::uint8_t co, std::uint8_t address, const char* geog, bool masterSlave) {
        auto* node = new BexorLcc(co, address, 0, 0, geog);
        node->SetMasterSlave(masterSlave ? 1 : 0);
        MustPlace(rcc.AddLcc(node));
        return node;
    };
    auto transponder = [&](std::uint8_t co, std::uint8_t lccAddress, std::uint8_t address, const char* geog,
                           std::uint8_t connection, bool ip) {
        auto* node = new BexorTransponder(co, lccAddress, address, 0, geog);
        node->SetLccConnection(connection);
        node->SetIpEnabled(ip ? 1 : 0);
        MustPlace(rcc.AddTransponder(node));
        return node;
    };
    auto outstation = [&](BexorTransponder* tpr, std::uint8_t address, const char* geog, std::uint8_t commFlag,
                          std::int32_t offset, const char* ip) {
        auto* node = new BexorOutstation(tpr->GetControlOfficeAddress(), tpr->GetLccAddress(),
                                         tpr->GetTransponderAddress(), address, geog);
        node->SetDetails(commFlag, offset, "", 0);
        node->SetIpSettings(ip, 0, "", "");
        MustPlace(rcc.AddOutstation(node));
        return node;
    };

    north = controlOffice(10, "North", 7);
    controlOffice(20, "South", 8);
    lcc1 = lcc(10, 1, "LCC1", true);
    lcc1->SetSlaveIpAddress("10.1.1.2");
    t1 = transponder(10, 1, 1, "T1", 1, false);
    t2 = transponder(10, 1, 2, "T2", 2, false);
    transponder(10, 1, 3, "T3", 0, true);
    transponder(10, 1, 4, "T4", 3, false);
    os1 = outstation(t1, 1, "OS1", 1, 12, "");
    outstation(t1, 2, "OS2", 0, 0, "10.0.0.2");
    os4 = outstation(t1, 3, "OS4", 0, 3, "");
    os3 = outstation(t2, 1, "OS3", 0, 5, "");
    lcc2 = lcc(10, 2, "M25M", false);
    lcc2->SetPrimaryIpAddress("10.2.2.1");
    lcc2->SetSlaveIpAddress("10.2.2.2");
    t5 = transponder(10, 2, 1, "T5", 0, false);
    outstation(t5, 1, "OS5", 0, 0, "");
    t6 = transponder(10, 2, 2, "T6", 2, false);
    lcc(10, 3, "IPONLY", true);
    transponder(10, 3, 1, "T7", 1, true);
    lcc(10, 4, "SLAVES", true);
    transponder(10, 4, 1, "T8", 2, false);
    lcc(10, 5, "LONESLAVE", false);
    transponder(10, 5, 1, "T9", 2, false);
    lcc(10, 6, "INVALID", false);
    transponder(10, 6, 1, "T10", 3, false);
    lcc(20, 1, "FAR", false);
    transponder(20, 1, 1, "T11", 0, false);
}

// Signalling side. Control offices 10 and 20; LCCs 10/1 and 10/2;
// transponders 10/1/1 (one device of every class, all RS485 but the last,
// and a signal site), 10/1/2 (one sign) and 10/2/1.
struct SignTree {
    explicit SignTree(SignRcc& rcc);

    SignControlOffice* co10;
    SignLcc* lcc1;
    SignTransponder *t1, *t2;
};

inline SignTree::SignTree(SignRcc& rcc)
{
    co10 = new SignControlOffice(10, 0, 0, 0, "");
    MustPlace(rcc.AddControlOffice(co10));
    MustPlace(rcc.AddControlOffice(new SignControlOffice(20, 0, 0, 0, "")));
    lcc1 = new SignLcc(10, 1, 0, 0, "");
    MustPlace(rcc.AddLcc(lcc1));
    MustPlace(rcc.AddLcc(new SignLcc(10, 2, 0, 0, "")));
    t1 = new SignTransponder(10, 1, 1, 0, "");
    t2 = new SignTransponder(10, 1, 2, 0, "");
    MustPlace(rcc.AddTransponder(t1));
    MustPlace(rcc.AddTransponder(t2));
    MustPlace(rcc.AddTransponder(new SignTransponder(10, 2, 1, 0, "")));

    auto* ems = new MessageSign(10, 1, 1, 1, "G1");
    ems->SetSettings(10, 0, 0, 0, 2);
    MustPlace(rcc.AddMessageSign(ems));
    auto* ms3 = new MS3Sign(10, 1, 1, 2, "G2");
    ms3->SetSettings(30, 0, 2, 10);
    MustPlace(rcc.AddMS3Sign(ms3));
    auto* ms4 = new MS4Sign(10, 1, 1, 3, "G3");
    ms4->SetSettings(40, 0, 2);
    MustPlace(rcc.AddMS4Sign(ms4));
    auto* emi = new MatrixIndicator(10, 1, 1, 4, "G4");
    emi->SetSettings(420, 3, 1);
    MustPlace(rcc.AddMatrixIndicator(emi));
    auto* vms = new VariMessageSign(10, 1, 1, 5, "G5");
    vms->SetSettings(60, 0, 30, 7, 1);
    MustPlace(rcc.AddVariMessageSign(vms));
    auto* cie = new CIESign(10, 1, 1, 6, "G6");
    cie->SetSettings(70, 2, 0, 5, 1, 2);
    MustPlace(rcc.AddCIESign(cie));
    MustPlace(rcc.AddIntelligentIndicator(new IntelligentIndicator(10, 1, 1, 7, "G7")));
    MustPlace(rcc.AddALM(new ALM(10, 1, 1, 8, "G8")));
    MustPlace(rcc.AddMetDetector(new MetDetector(10, 1, 1, 9, "G9")));
    auto* tunnel = new TunnelDevice(10, 1, 1, 10, "G10");
    tunnel->SetDeviceType(0x48);
    MustPlace(rcc.AddTunnelDevice(tunnel));
    auto* ipSign = new MessageSign(10, 1, 1, 11, "G11");
    ipSign->SetIpSettings("10.0.0.11", 2000, "", "");
    MustPlace(rcc.AddMessageSign(ipSign));
    MustPlace(rcc.AddSigSite(new SigSite(10, 1, 1, 12, "G12")));
    MustPlace(rcc.AddMessageSign(new MessageSign(10, 1, 2, 1, "OTHER")));
}
