#include "samples/SampleFiles.h"

#include "support/SiteDatabase.h"

#include <utility>
#include <vector>

namespace {

using Row = std::vector<std::pair<std::string, Variant>>;

// Detection side. Control office 012 ("North Control"): LCC 1, master and
// slave, over RS485 (a master and a slave transponder); LCC 2, single, with
// one transponder over RS485 and one over IP. Control office 024: one LCC
// with one transponder. Every outstation has a site; some sites and
// outstations have parameters of their own, the others the database's
// defaults. A site's address is its outstation's.
void AddDetectionSide(SiteDatabase& site)
{
    site.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "North Control"}, {"IssueNumber", 7},
                          {"AlertRepeatTime", 30}, {"VehicleDataReportTime", 60}, {"LoopPairFaultClearance", 5},
                          {"LoopPairFaultDetection", 10}, {"Cat1Length", 5.2}, {"Cat2Length", 7.5},
                          {"Cat3Length", 11.0}, {"LaneGeneration", true}, {"AvgPeriod", 15},
                          {"NTPServerIPAddress", "10.10.0.5"}});
    site.AddRow("tblCo", {{"CoAddress", "024"}, {"Name", "South Control"}, {"IssueNumber", 2},
                          {"AlertRepeatTime", 20}, {"VehicleDataReportTime", 60}, {"AvgPeriod", 10}});

    site.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "1"}, {"GeogAddress", "N-LCC1"},
                           {"IPAddress", "10.10.1.1"}, {"SlaveIPAddress", "10.10.1.2"}});
    site.AddRow("tblLcc",
                {{"CoAddress", "012"}, {"DevAddress", "2"}, {"GeogAddress", "N-LCC2"}, {"IPAddress", "10.10.2.1"}});
    site.AddRow("tblLcc", {{"CoAddress", "024"}, {"DevAddress", "1"}, {"GeogAddress", "S-LCC1"}});

    auto transponder = [&](const char* co, const char* lcc, const char* dev, const char* geog, const char* role) {
        site.AddRow("tblTpr", {{"CoAddress", co}, {"LccDevAddress", lcc}, {"DevAddress", dev}, {"GeogAddress", geog},
                               {"LCCConnection", role}});
    };
    transponder("012", "1", "001", "N1-MASTER", "Y");
    transponder("012", "1", "002", "N1-SLAVE", "N");
    transponder("012", "2", "001", "N2-SERIAL", "1");
    transponder("012", "2", "002", "N2-IP", "1");
    transponder("024", "1", "001", "S1-SERIAL", "1");

    auto outstation = [&](const char* co, const char* lcc, const char* tpr, const char* dev, const char* geog,
                          const char* ip, bool ownParameters) {
        Row row = {{"CoAddress", co},     {"LccDevAddress", lcc},       {"TprDevAddress", tpr},
                   {"DevAddress", dev},   {"GeogAddress", geog},        {"CommFlag", true},
                   {"ReportingOffset", 4}, {"Description", "Gantry " + std::string(geog)},
                   {"OutstationDefaults", !ownParameters}};
        for (int loop = 1; loop <= 8; ++loop)
            row.push_back({"Loop" + std::to_string(loop), loop});
        if (ip[0])
            row.insert(row.end(), {{"IPAddress", ip}, {"Port", 4001}, {"Netmask", "255.255.255.0"},
                                   {"Gateway", "10.10.2.254"}});
        site.AddRow("tblOs", row);
        site.AddRow("tblSite", {{"CoAddress", co},        {"LccDevAddress", lcc},   {"TprDevAddress", tpr},
                                {"OsDevAddress", dev},    {"DevAddress", dev},    {"GeogAddress", geog},
                                {"CommFlag", true},       {"SiteNum", 1},           {"NumLanes", 3},
                                {"HardShoulder", false},  {"LoopSpacing", 4.5},     {"LoopLength", 2.0},
                                {"TcFlag", true},         {"HIOCC2Flag", true},     {"ERASite", false},
                                {"SiteDefaults", !ownParameters}});
        if (!ownParameters)
            return;
        const Row address = {{"CoAddress", co}, {"LccDevAddress", lcc}, {"TprDevAddress", tpr}};
        Row siteRow = address;
        siteRow.insert(siteRow.end(), {{"DevAddress", dev}, {"HIOCCSmoothingFactor", 4}, {"HIOCCScanRate", 2},
                                       {"FlowAggPeriod", 60}, {"SpeedAggPeriod", 60}});
        site.AddRow("tblSiteDefaults", siteRow);
        for (int lane = 1; lane <= 3; ++lane) {
            Row laneRow = address;
            laneRow.insert(laneRow.end(), {{"DevAddress", dev}, {"LaneNum", lane}, {"HIOCCOccPeriod", 3},
                                           {"HIOCCOccThreshold", 20 + lane}, {"HIOCC2PreSetSpeed", 50}});
            site.AddRow("tblLaneDefaults", laneRow);
        }
        Row osRow = address;
        osRow.insert(osRow.end(), {{"DevAddress", dev}, {"MaxPresenceTime", 120}, {"MaxAbsenceTime", 600},
                                   {"OALLoggingControl", 1}});
        site.AddRow("tblOsDefaults", osRow);
        Row control = {{"SiteCoAddress", co}, {"SiteLccDevAddress", lcc}, {"SiteTprDevAddress", tpr},
                       {"SiteDevAddress", dev}};
        site.AddRow("tblQpSig", control);
        site.AddRow("tblCmSign", control);
    };
    outstation("012", "1", "001", "001", "M25/4010A", "", true);
    outstation("012", "1", "001", "002", "M25/4020A", "", false);
    outstation("012", "1", "002", "001", "M25/4030B", "", false);
    outstation("012", "2", "001", "001", "M25/4110A", "", true);
    outstation("012", "2", "002", "001", "M25/4210A", "10.10.2.11", true);
    outstation("012", "2", "002", "002", "M25/4220A", "10.10.2.12", false);
    outstation("024", "1", "001", "001", "A1/2010B", "", false);
}

// Signalling side, under control office 012, LCC 3, transponder 001 (a
// second one holds one sign) and under control office 024: a sign of every
// kind on each link, MS3 and MS4 signs with the indicator of their signal site, signal
// sites of their own (one of them intelligent), tunnel devices, ALMs and met
// detectors.
void AddSignallingSide(SiteDatabase& site)
{
    auto sign = [&](int type, const char* elec, const char* ip, int port, const char* geog) {
        site.AddRow("Site Data", {{"Type", type}, {"Electronic Address", elec}, {"IPAddress", ip}, {"PortNo", port},
                                  {"Gateway", ip[0] ? "10.10.3.254" : ""}, {"Site", geog}});
    };
    sign(10, "012/3/001/001", "", 0, "M25/5010A");   // EMS
    sign(11, "012/3/001/002", "", 0, "M25/5020A");   // EMS, 3 lines
    sign(30, "012/3/001/003", "", 0, "M25/5030A");   // MS3
    sign(40, "012/3/001/004", "", 0, "M25/5040A");   // MS4
    sign(60, "012/3/001/005", "", 0, "M25/5050A");   // VMS
    sign(70, "012/3/001/006", "", 0, "M25/5060A");   // CIE
    sign(420, "012/3/001/007", "", 0, "M25/5070A");  // EMI
    sign(12, "012/3/001/011", "10.10.3.11", 5001, "M25/5110B");
    sign(31, "012/3/001/012", "10.10.3.12", 5001, "M25/5120B");
    sign(40, "012/3/001/013", "10.10.3.13", 5001, "M25/5130B");
    sign(60, "012/3/001/014", "10.10.3.14", 5001, "M25/5140B");
    sign(71, "012/3/001/015", "10.10.3.15", 5001, "M25/5150B");
    sign(442, "012/3/001/016", "10.10.3.16", 5001, "M25/5160B");
    sign(10, "012/3/002/001", "", 0, "M25/5210B");
    sign(10, "024/2/001/001", "", 0, "A1/6010A");

    auto sigSite = [&](const char* tpr, const char* geog, const char* ip, bool intelligent) {
        site.AddRow("tblSIGSites", {{"COAddress", "012"}, {"LCCDevAddress", "3"}, {"TPRDevAddress", tpr},
                                    {"GeogAddress", geog}, {"IPAddress", ip}, {"Gateway", ip[0] ? "10.10.3.254" : ""},
                                    {"IntelligentInd", intelligent}});
    };
    auto signal = [&](const char* tpr, const char* dev, const char* geog, int type) {
        site.AddRow("tblSIGSignals", {{"COAddress", "012"}, {"LCCDevAddress", "3"}, {"TPRDevAddress", tpr},
                                      {"DevAddress", dev}, {"GeogAddress", geog}, {"IndicatorType", type},
                                      {"PortNo", 3000}});
    };
    // The indicators of the MS3 and MS4 signs, at their signs' sites; only
    // the types 442 to 447 go onto a sign.
    sigSite("001", "M25/5030A", "", false);
    signal("001", "021", "M25/5030A", 442);
    sigSite("001", "M25/5040A", "", false);
    signal("001", "022", "M25/5040A", 444);
    sigSite("001", "M25/5120B", "10.10.3.20", false);
    signal("001", "024", "M25/5120B", 442);
    sigSite("001", "M25/5130B", "10.10.3.21", false);
    signal("001", "025", "M25/5130B", 444);
    // Signal sites without a sign: matrix indicators, and over IP an
    // intelligent one.
    sigSite("001", "M25/5090A", "", false);
    signal("001", "023", "M25/5090A", 451);
    sigSite("001", "M25/5190B", "10.10.3.22", true);
    signal("001", "026", "M25/5190B", 420);

    auto device = [&](const char* table, const char* tpr, const char* dev, const char* geog, const char* ip,
                      const char* type) {
        Row values = {{"COAddress", "012"}, {"LCCDevAddress", "3"}, {"TPRDevAddress", tpr}, {"DevAddress", dev},
                      {"GeogAddress", geog}, {"IPAddress", ip}, {"PortNo", ip[0] ? 6001 : 0},
                      {"Gateway", ip[0] ? "10.10.3.254" : ""}};
        if (type)
            values.push_back({"DeviceType", type});
        site.AddRow(table, values);
    };
    // Tunnel devices of the three types that are imported, and one of a
    // type that is not, which no list shows.
    device("tblTUNDevices", "001", "031", "T1/WIGWAG", "", "06");
    device("tblTUNDevices", "001", "032", "T1/LIGHT", "10.10.3.32", "48");
    device("tblTUNDevices", "001", "033", "T1/BARRIER", "", "49");
    device("tblTUNDevices", "001", "034", "T1/FAN", "10.10.3.34", "50");
    device("tblTILALMs", "001", "041", "T1/ALM1", "", nullptr);
    device("tblTILALMs", "001", "042", "T1/ALM2", "10.10.3.42", nullptr);
    device("tblMETDetectors", "001", "051", "M25/MET1", "", nullptr);
    device("tblMETDetectors", "001", "052", "M25/MET2", "10.10.3.52", nullptr);
    for (auto [type, description] :
         {std::pair{"06", "Wig-wag"}, {"48", "Lighting"}, {"49", "Barrier"}, {"50", "Fan"}})
        site.AddRow("tblTUNDeviceTypes", {{"DeviceType", type}, {"Description", description}});
    for (auto [type, description] : {std::pair{10, "EMS 2x16"}, {30, "MS3 2x12"}, {60, "VMS"}})
        site.AddRow("MS Type Data", {{"Type", type}, {"Description", description}});
}

} // namespace

void WriteSampleDatabase(const std::string& fileName)
{
    SiteDatabase site;
    AddDetectionSide(site);
    AddSignallingSide(site);
    site.Write(fileName);
}

std::string SampleMssText()
{
    return "! Message signs of a made-up motorway, one per line:\n"
           "! geographic address, electronic address, (not used), number of registered\n"
           "! systems, the systems (one field when there are none), message type\n"
           "M25/1001A, 012/2/010/001, x, 1, R1, 10      ! EMS 2X16\n"
           "M25/1002A, 012/2/010/002, x, 2, R1, R2, 11  ! EMS 3X18\n"
           "M25/1003A, 012/2/010/003, x, 1, R1, 30      ! MS3, its indicator in DEVICE.SIG\n"
           "M25/1004A, 012/2/010/004, x, 1, R1, 40      ! MS4, its indicator in DEVICE.SIG\n"
           "M25/1005A, 012/2/010/005, x, 0, , 60        ! VMS\n"
           "M25/1006A, 012/2/010/006, x, 1, R1, 70      ! CIE\n"
           "M25/1007A, 012/2/010/007, x, 1, R1, 420     ! EMI\n"
           "M25/1101B, 012/2/011/001, x, 1, R1, 12      ! EMS 1X12\n"
           "M25/1102B, 012/2/011/002, x, 1, R1, 31      ! MS3, its indicator in DEVICE.SIG\n"
           "A1/2001A,  024/2/010/001, x, 1, R1, 10\n";
}

std::string SampleSigText()
{
    return "! Signals (matrix indicators) of the same motorway:\n"
           "! geographic address, electronic address, (not used), number of registered\n"
           "! systems, the systems, indicator type\n"
           "M25/1003A, 012/2/010/021, x, 1, R1, 420     ! on the MS3 sign M25/1003A\n"
           "M25/1004A, 012/2/010/022, x, 1, R1, 442     ! on the MS4 sign M25/1004A\n"
           "M25/1102B, 012/2/011/021, x, 0, 451         ! on the MS3 sign M25/1102B\n"
           "M25/1009A, 012/2/010/023, x, 1, R1, 465     ! a matrix indicator of its own\n";
}
