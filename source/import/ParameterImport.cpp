#include "import/FormImport.h"

#include "configuration/LaneTable.h"
#include "import/BexorLookup.h"
#include "import/ColumnValues.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// The node a row of the three tables belongs to: its transponder's bytes and
// the site address or the outstation's own byte.
struct RowAddress {
    std::uint8_t co;
    std::uint8_t lcc;
    std::uint8_t tpr;
    std::uint8_t dev;
};

constexpr std::initializer_list<const char*> kAddressColumns = {"CoAddress", "LccDevAddress", "TprDevAddress",
                                                                 "DevAddress"};

RowAddress ReadRowAddress(AdoTable& rows)
{
    return {ReadOctal(rows, "CoAddress"), ReadLccNumber(rows, "LccDevAddress"), ReadOctal(rows, "TprDevAddress"),
            ReadOctal(rows, "DevAddress")};
}

BexorSite* FindSite(const BexorRcc& rcc, const RowAddress& address)
{
    return FindBexorSite(rcc, address.co, address.lcc, address.tpr, address.dev);
}

constexpr int kLanes = LaneTable::kSize;
// The four lane tables of one tblSiteDefaults row, in the order of
// kLaneTableKinds.
using LaneTables = std::array<std::array<std::array<std::int32_t, kLanes>, kLanes>, kLaneTableCount>;

} // namespace

void FormImport::ImportSiteDefaults()
{
    const std::string table = "tblSiteDefaults";
    if (!BeginTable(table, false) || !HasColumns(table, kAddressColumns)
        || !HasColumns(table, {"HIOCCSmoothingFactor", "HIOCCArtRaisingLevel", "HIOCCZeroOccupancy", "HIOCCScanRate",
                               "FlowAggPeriod", "FlowSmoothingFactor", "SpeedAggPeriod", "SpeedSmoothingFactor",
                               "HIOCC2BufferLength"}))
        return;
    for (int n = 0; n < kLanes; ++n)
        for (int l = 0; l < kLanes; ++l)
            for (const char* kind : kLaneTableKinds)
                if (!HasColumns(table, {LaneColumnName(kind, n, l).c_str()}))
                    return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const RowAddress address = ReadRowAddress(rows);
        const std::int32_t smoothingFactor = ReadInteger(rows, "HIOCCSmoothingFactor");
        const std::int32_t artRaisingLevel = ReadInteger(rows, "HIOCCArtRaisingLevel");
        const std::int32_t zeroOccupancy = ReadInteger(rows, "HIOCCZeroOccupancy");
        const std::int32_t scanRate = ReadInteger(rows, "HIOCCScanRate");
        const std::int32_t flowAggPeriod = ReadInteger(rows, "FlowAggPeriod");
        const std::int32_t flowSmoothingFactor = ReadInteger(rows, "FlowSmoothingFactor");
        const std::int32_t speedAggPeriod = ReadInteger(rows, "SpeedAggPeriod");
        const std::int32_t speedSmoothingFactor = ReadInteger(rows, "SpeedSmoothingFactor");
        const std::int32_t bufferLength = ReadInteger(rows, "HIOCC2BufferLength");
        LaneTables lanes{};
        for (int n = 0; n < kLanes; ++n)
            for (int l = 0; l < kLanes; ++l)
                for (int kind = 0; kind < kLaneTableCount; ++kind)
                    lanes[kind][n][l] = ReadInteger(rows, LaneColumnName(kLaneTableKinds[kind], n, l));

        BexorSite* site = FindSite(m_bexorRcc, address);
        if (!site)
            continue;
        site->SetSiteParameters(smoothingFactor, scanRate, artRaisingLevel, zeroOccupancy, flowAggPeriod,
                                flowSmoothingFactor, speedAggPeriod, speedSmoothingFactor, bufferLength);
        for (int n = 0; n < kLanes; ++n) {
            for (int l = 0; l < kLanes; ++l) {
                site->SetLaneFallFlow(n, l, lanes[0][n][l]);
                site->SetLaneRiseFlow(n, l, lanes[1][n][l]);
                site->SetLaneFallSpeed(n, l, lanes[2][n][l]);
                site->SetLaneRiseSpeed(n, l, lanes[3][n][l]);
            }
        }
    }
}

void FormImport::ImportLaneDefaults()
{
    const std::string table = "tblLaneDefaults";
    if (!BeginTable(table, false) || !HasColumns(table, kAddressColumns)
        || !HasColumns(table, {"LaneNum", "HIOCCOccPeriod", "HIOCCOccThreshold", "HIOCCLowerOcc",
                               "HIOCC2CurrentSpeedThreshold", "HIOCC2SmoothSpeedThreshold", "HIOCC2ArtificialSpeed",
                               "HIOCC2PreSetSpeed", "HIOCC2NumberOfVehicles"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const RowAddress address = ReadRowAddress(rows);
        const std::int32_t laneNum = ReadInteger(rows, "LaneNum");
        const std::int32_t occPeriod = ReadInteger(rows, "HIOCCOccPeriod");
        const std::int32_t occThreshold = ReadInteger(rows, "HIOCCOccThreshold");
        const std::int32_t lowerOcc = ReadInteger(rows, "HIOCCLowerOcc");
        const std::int32_t currentSpeedThreshold = ReadInteger(rows, "HIOCC2CurrentSpeedThreshold");
        const std::int32_t smoothSpeedThreshold = ReadInteger(rows, "HIOCC2SmoothSpeedThreshold");
        const std::int32_t artificialSpeed = ReadInteger(rows, "HIOCC2ArtificialSpeed");
        const std::int32_t preSetSpeed = ReadInteger(rows, "HIOCC2PreSetSpeed");
        const std::int32_t numberOfVehicles = ReadInteger(rows, "HIOCC2NumberOfVehicles");

        // A lane number that names none of the site's eight records is
        // dropped by the site itself.
        if (BexorSite* site = FindSite(m_bexorRcc, address))
            site->SetLaneParameters(laneNum, occPeriod, occThreshold, lowerOcc, currentSpeedThreshold,
                                    smoothSpeedThreshold, artificialSpeed, preSetSpeed, numberOfVehicles);
    }
}

void FormImport::ImportOutstationDefaults()
{
    const std::string table = "tblOsDefaults";
    if (!BeginTable(table, false) || !HasColumns(table, kAddressColumns)
        || !HasColumns(table, {"MaxPresenceTime", "MaxAbsenceTime", "OALLoggingControl"}))
        return;
    AdoTable& rows = *m_pADOTable;
    for (; !rows.Eof(); rows.Next()) {
        const RowAddress address = ReadRowAddress(rows);
        const std::int32_t maxPresenceTime = ReadInteger(rows, "MaxPresenceTime");
        const std::int32_t maxAbsenceTime = ReadInteger(rows, "MaxAbsenceTime");
        const std::int32_t oalLoggingControl = ReadInteger(rows, "OALLoggingControl");

        if (BexorOutstation* outstation =
                FindBexorOutstation(m_bexorRcc, address.co, address.lcc, address.tpr, address.dev))
            outstation->SetCommonConfiguration(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
    }
}
