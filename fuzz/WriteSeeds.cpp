// Writes the site databases that seed the fuzz targets of the database layer
// and the two import drivers, with the test fixture writer: one with every
// table empty, one with a row in every detection-side table, one with a row
// in every signalling-side table, and two tables of several pages each, the
// first with a usage map of a type the library does not know.
//   fuzz_seeds <folder>

#include "support/FileContent.h"
#include "support/JetWriter.h"
#include "support/SiteDatabase.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

using Row = std::vector<std::pair<std::string, Variant>>;

// Control office 012, LCC 2, transponder 001, outstation 001 and sites 001 to
// 004, with a row in each parameter table.
SiteDatabase DetectionSide()
{
    SiteDatabase site;
    site.SetControlOffices({1, 2, 4});
    site.AddRow("tblCo", {{"CoAddress", "012"}, {"Name", "North"}, {"AvgPeriod", 60}, {"LaneGeneration", true}});
    site.AddRow("tblLcc", {{"CoAddress", "012"}, {"DevAddress", "2"}, {"GeogAddress", "L1"}});
    site.AddRow("tblTpr", {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"DevAddress", "001"},
                           {"LCCConnection", "1"}, {"GeogAddress", "T001"}});
    site.AddRow("tblOs", {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"TprDevAddress", "001"},
                          {"DevAddress", "001"}, {"GeogAddress", "M25/1234A"}, {"Loop1", 1}, {"Loop2", 2},
                          {"IPAddress", "10.0.0.1"}, {"Port", 5000}});
    const Row address = {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"TprDevAddress", "001"}, {"OsDevAddress", "001"}};
    for (const char* number : {"001", "002", "003", "004"}) {
        Row row = address;
        row.insert(row.end(), {{"DevAddress", number}, {"NumLanes", 3}, {"LoopSpacing", 4.5}, {"TcFlag", true}});
        site.AddRow("tblSite", row);
    }
    const Row defaults = {{"CoAddress", "012"}, {"LccDevAddress", "2"}, {"TprDevAddress", "001"}, {"DevAddress", "001"}};
    auto with = [&](Row values) {
        values.insert(values.begin(), defaults.begin(), defaults.end());
        return values;
    };
    site.AddRow("tblSiteDefaults", with({{"HIOCCSmoothingFactor", 5}}));
    site.AddRow("tblLaneDefaults", with({{"LaneNum", 1}, {"HIOCC2NumberOfVehicles", 6}}));
    site.AddRow("tblOsDefaults", with({{"OALLoggingControl", 7}}));
    const char* tables[] = {"tblQpSig", "tblQpSign", "tblCmSig", "tblCmSign"};
    for (int i = 0; i < 4; ++i)
        site.AddRow(tables[i], {{"SiteCoAddress", "012"}, {"SiteLccDevAddress", "2"}, {"SiteTprDevAddress", "001"},
                                {"SiteDevAddress", "00" + std::to_string(i + 1)}});
    return site;
}

// An MS3 sign with its indicator at an intelligent site, and one device in
// each of the tunnel-device, ambient-light and met-detector tables, all under
// transponder 001/2/010.
SiteDatabase SignallingSide()
{
    SiteDatabase site;
    const Row transponder = {{"COAddress", "001"}, {"LCCDevAddress", "2"}, {"TPRDevAddress", "010"}};
    auto at = [&](Row values) {
        values.insert(values.begin(), transponder.begin(), transponder.end());
        return values;
    };
    site.AddRow("Site Data", {{"Type", 20}, {"Electronic Address", "001/2/010/001"}, {"Site", "M25/1234A"},
                              {"IPAddress", "10.0.0.2"}, {"PortNo", 4000}});
    site.AddRow("MS Type Data", {{"Type", 20}, {"Description", "EMS3X18"}});
    site.AddRow("tblSIGSites", at({{"GeogAddress", "M25/1234A"}, {"IPAddress", "10.0.0.3"},
                                   {"Gateway", "10.0.0.254"}, {"IntelligentInd", true}}));
    site.AddRow("tblSIGSignals", at({{"DevAddress", "002"}, {"GeogAddress", "M25/1234A"}, {"IndicatorType", 442},
                                     {"PortNo", 4001}}));
    site.AddRow("tblTUNDevices", at({{"DevAddress", "005"}, {"GeogAddress", "M25/1235A"}, {"DeviceType", "48"},
                                     {"IPAddress", "10.0.0.5"}, {"PortNo", 4005}}));
    site.AddRow("tblTUNDeviceTypes", {{"DeviceType", "48"}, {"Description", "Lighting"}});
    site.AddRow("tblTILALMs", at({{"DevAddress", "006"}, {"GeogAddress", "M25/1236A"}}));
    site.AddRow("tblMETDetectors", at({{"DevAddress", "007"}, {"GeogAddress", "M25/1237A"}}));
    return site;
}

// Two tables of three pages each; the first one's usage map has a type the
// library does not know, so that its rows are found on every page of the
// file.
void WriteUnknownMap(const std::string& file)
{
    auto table = [](const std::string& name) {
        JetTable rows{name, {{"GeogAddress", FieldType::Text, 20}, {"Number", FieldType::LongInteger}}, {}};
        for (int i = 0; i < 300; ++i)
            rows.rows.push_back({Variant(name + "/" + std::to_string(i)), Variant(i)});
        return rows;
    };
    const std::vector<std::uint32_t> definitions = WriteJetDatabase(file, {table("tblA"), table("tblB")});
    std::string bytes = ReadFile(file);
    bytes[UsedMapStart(bytes, definitions[0])] = 7;
    WriteFile(file, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    try {
        SiteDatabase().Write(folder + "/empty.mdb");
        DetectionSide().Write(folder + "/detection.mdb");
        SignallingSide().Write(folder + "/signalling.mdb");
        WriteUnknownMap(folder + "/unknown-map.mdb");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
