#include "import/FormImport.h"

#include "import/BexorLookup.h"
#include "import/ColumnValues.h"

#include <cstdint>
#include <string>

namespace {

// The columns that name the node of a row of the three tables: its
// transponder's bytes and the site address or the outstation's own byte.
struct RowAddressColumns {
    explicit RowAddressColumns(ColumnList& list)
        : co(list, "CoAddress"), lcc(list, "LccDevAddress"), tpr(list, "TprDevAddress"), dev(list, "DevAddress")
    {
    }
    TableColumn co;
    TableColumn lcc;
    TableColumn tpr;
    TableColumn dev;
};

struct RowAddress {
    std::uint8_t co;
    std::uint8_t lcc;
    std::uint8_t tpr;
    std::uint8_t dev;
};

RowAddress ReadRowAddress(const RowAddressColumns& columns)
{
    return {ReadOctal(columns.co), ReadLccNumber(columns.lcc), ReadOctal(columns.tpr), ReadOctal(columns.dev)};
}

BexorSite* FindSite(const BexorRcc& rcc, const RowAddress& address)
{
    return FindBexorSite(rcc, address.co, address.lcc, address.tpr, address.dev);
}

struct SiteDefaultsColumns : ColumnList {
    RowAddressColumns address{*this};
    TableColumn smoothingFactor{*this, "HIOCCSmoothingFactor"};
    TableColumn artRaisingLevel{*this, "HIOCCArtRaisingLevel"};
    TableColumn zeroOccupancy{*this, "HIOCCZeroOccupancy"};
    TableColumn scanRate{*this, "HIOCCScanRate"};
    TableColumn flowAggPeriod{*this, "FlowAggPeriod"};
    TableColumn flowSmoothingFactor{*this, "FlowSmoothingFactor"};
    TableColumn speedAggPeriod{*this, "SpeedAggPeriod"};
    TableColumn speedSmoothingFactor{*this, "SpeedSmoothingFactor"};
    TableColumn bufferLength{*this, "HIOCC2BufferLength"};
    LaneColumns lanes{*this};
};

struct LaneDefaultsColumns : ColumnList {
    RowAddressColumns address{*this};
    TableColumn laneNum{*this, "LaneNum"};
    TableColumn occPeriod{*this, "HIOCCOccPeriod"};
    TableColumn occThreshold{*this, "HIOCCOccThreshold"};
    TableColumn lowerOcc{*this, "HIOCCLowerOcc"};
    TableColumn currentSpeedThreshold{*this, "HIOCC2CurrentSpeedThreshold"};
    TableColumn smoothSpeedThreshold{*this, "HIOCC2SmoothSpeedThreshold"};
    TableColumn artificialSpeed{*this, "HIOCC2ArtificialSpeed"};
    TableColumn preSetSpeed{*this, "HIOCC2PreSetSpeed"};
    TableColumn numberOfVehicles{*this, "HIOCC2NumberOfVehicles"};
};

struct OutstationDefaultsColumns : ColumnList {
    RowAddressColumns address{*this};
    TableColumn maxPresenceTime{*this, "MaxPresenceTime"};
    TableColumn maxAbsenceTime{*this, "MaxAbsenceTime"};
    TableColumn oalLoggingControl{*this, "OALLoggingControl"};
};

} // namespace

void FormImport::ImportSiteDefaults()
{
    const std::string table = "tblSiteDefaults";
    SiteDefaultsColumns columns;
    if (!BeginTable(table, false) || !HasColumns(table, columns))
        return;
    for (AdoTable& rows = *m_pADOTable; !rows.Eof(); rows.Next()) {
        const RowAddress address = ReadRowAddress(columns.address);
        const std::int32_t smoothingFactor = ReadInteger(columns.smoothingFactor);
        const std::int32_t artRaisingLevel = ReadInteger(columns.artRaisingLevel);
        const std::int32_t zeroOccupancy = ReadInteger(columns.zeroOccupancy);
        const std::int32_t scanRate = ReadInteger(columns.scanRate);
        const std::int32_t flowAggPeriod = ReadInteger(columns.flowAggPeriod);
        const std::int32_t flowSmoothingFactor = ReadInteger(columns.flowSmoothingFactor);
        const std::int32_t speedAggPeriod = ReadInteger(columns.speedAggPeriod);
        const std::int32_t speedSmoothingFactor = ReadInteger(columns.speedSmoothingFactor);
        const std::int32_t bufferLength = ReadInteger(columns.bufferLength);
        LaneTables lanes;
        columns.lanes.Read(lanes);

        BexorSite* site = FindSite(m_bexorRcc, address);
        if (!site)
            continue;
        site->SetSiteParameters(smoothingFactor, scanRate, artRaisingLevel, zeroOccupancy, flowAggPeriod,
                                flowSmoothingFactor, speedAggPeriod, speedSmoothingFactor, bufferLength);
        site->SetLaneTables(lanes);
    }
}

void FormImport::ImportLaneDefaults()
{
    const std::string table = "tblLaneDefaults";
    LaneDefaultsColumns columns;
    if (!BeginTable(table, false) || !HasColumns(table, columns))
        return;
    for (AdoTable& rows = *m_pADOTable; !rows.Eof(); rows.Next()) {
        const RowAddress address = ReadRowAddress(columns.address);
        const std::int32_t laneNum = ReadInteger(columns.laneNum);
        const std::int32_t occPeriod = ReadInteger(columns.occPeriod);
        const std::int32_t occThreshold = ReadInteger(columns.occThreshold);
        const std::int32_t lowerOcc = ReadInteger(columns.lowerOcc);
        const std::int32_t currentSpeedThreshold = ReadInteger(columns.currentSpeedThreshold);
        const std::int32_t smoothSpeedThreshold = ReadInteger(columns.smoothSpeedThreshold);
        const std::int32_t artificialSpeed = ReadInteger(columns.artificialSpeed);
        const std::int32_t preSetSpeed = ReadInteger(columns.preSetSpeed);
        const std::int32_t numberOfVehicles = ReadInteger(columns.numberOfVehicles);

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
    OutstationDefaultsColumns columns;
    if (!BeginTable(table, false) || !HasColumns(table, columns))
        return;
    for (AdoTable& rows = *m_pADOTable; !rows.Eof(); rows.Next()) {
        const RowAddress address = ReadRowAddress(columns.address);
        const std::int32_t maxPresenceTime = ReadInteger(columns.maxPresenceTime);
        const std::int32_t maxAbsenceTime = ReadInteger(columns.maxAbsenceTime);
        const std::int32_t oalLoggingControl = ReadInteger(columns.oalLoggingControl);

        if (BexorOutstation* outstation =
                FindBexorOutstation(m_bexorRcc, address.co, address.lcc, address.tpr, address.dev))
            outstation->SetCommonConfiguration(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
    }
}
