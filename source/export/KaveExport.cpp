// The configuration file of the outstation test tool KAVE.

#include "export/Exportfile.h"

#include "configuration/BexorRcc.h"
#include "configuration/BexorSite.h"
#include "configuration/LaneTables.h"
#include "configuration/Conversions.h"
#include "platform/FloatFormat.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <vector>

// The loop codes are defined by single-precision arithmetic.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in single precision");
#ifdef __FAST_MATH__
#error "the loop codes need exact IEEE single-precision arithmetic: build without -ffast-math"
#endif

namespace {

constexpr float kLoopSpacingOffset = 3.5f;
constexpr float kLoopLengthOffset = 1.0f;
constexpr float kLoopStep = 0.01f;
constexpr int kSiteSlots = 4;
// The lane tables and lane records of a site, as the tree holds them.
constexpr int kTableLanes = LaneTable::kSize;
constexpr int kLaneRecords = BexorSite::kLaneRecords;
// Values per lane of algorithms 1 and 5, per site of algorithms 2 and 4, and
// of algorithm 3.
constexpr std::int32_t kHioccValues = 4;
constexpr std::int32_t kHiocc2Values = 5;
constexpr std::int32_t kTableValues = 16;
constexpr std::int32_t kCategoryValues = 8;

// trunc((value - offset) / step) in single precision; 0 when the quotient is
// NaN or beyond a 32-bit integer.
std::int32_t LoopCode(float value, float offset)
{
    const float quotient = (value - offset) / kLoopStep;
    if (!(quotient >= -2147483648.0f && quotient < 2147483648.0f))
        return 0;
    return static_cast<std::int32_t>(quotient);
}

// A category length in whole decimetres: the length rounded to one decimal as
// text, read back without its point. 0 when the text is no 32-bit number.
std::int32_t Decimetres(float metres)
{
    std::string text = FormatFloat("0.0", metres);
    auto point = text.find('.');
    if (point == std::string::npos)
        return 0;
    text.erase(point, 1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The text of a loop spacing or length; the last one is kept, since the
// sites of a network mostly share their loop dimensions.
class LoopDimensionText {
public:
    const std::string& operator()(float metres)
    {
        if (m_text.empty() || std::memcmp(&metres, &m_metres, sizeof metres) != 0) {
            m_metres = metres;
            m_text = FloatToStr(metres);
        }
        return m_text;
    }

private:
    float m_metres = 0;
    std::string m_text;
};

// The outstation's record of details.
struct OutstationDetails {
    std::uint8_t commFlag = 0;
    std::int32_t reportingOffset = 0;
    std::string description;
    std::uint8_t outstationDefaults = 0;
};

// What the algorithm blocks need of one site, with the root's defaults
// already chosen for a site that uses them.
struct SiteValues {
    const BexorSite* site = nullptr;
    std::int32_t numLanes = 0;
    bool hardShoulder = false;
    float loopSpacing = 0;
    float loopLength = 0;
    bool defaults = false;
    std::int32_t hioccSmoothingFactor = 0, hioccScanRate = 0, hioccArtRaisingLevel = 0, hioccZeroOccupancy = 0;
    std::int32_t flowAggPeriod = 0, flowSmoothingFactor = 0, speedAggPeriod = 0, speedSmoothingFactor = 0;
    std::int32_t hiocc2SmoothingFactor = 0, hiocc2BufferLength = 0;
    const LaneTables* laneTables = nullptr;

    std::int32_t Lanes() const { return std::max(numLanes, 0); }
    // Lanes are numbered from 0 with a hard shoulder and from 1 without; they
    // read records 1 to NumLanes either way.
    std::int32_t LaneNumber(std::int32_t record) const { return hardShoulder ? record - 1 : record; }
};


class KaveWriter {
public:
    KaveWriter(BexorRcc& rcc, std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind)
        : m_rcc(rcc), m_version(bexorVersion), m_kind(kind), m_bcfIp(kind == KaveFileKind::bcf && ipConfig == 1),
          m_ipConfig(ipConfig)
    {
    }

    std::optional<std::string> Build(const std::string& sourceFile, const DateTime& importedOn);

private:
    bool Networked() const { return m_kind == KaveFileKind::k2v || m_kind == KaveFileKind::bcf; }
    template <typename Part>
    void Value(const Part& value, std::string_view separator, std::string_view label)
    {
        m_text.Line(value, separator, label);
    }
    struct TransponderToWrite {
        BexorTransponder* transponder;
        std::int32_t selectedOutstations;
    };
    struct LccToWrite {
        BexorLcc* lcc;
        std::vector<TransponderToWrite> transponders;
    };
    // What is written below a control office, and about the file's size.
    struct NodesToWrite {
        bool hasLcc = false;
        std::size_t bytes = 0;
        std::vector<LccToWrite> lccs;
    };
    NodesToWrite FindNodesToWrite(BexorControlOffice& controlOffice) const;

    void Header(const std::string& sourceFile, const DateTime& importedOn);
    void ControlOfficeBlock(BexorControlOffice& controlOffice);
    void LccBlock(BexorLcc& lcc, std::int32_t activeTransponders);
    void TransponderBlock(BexorTransponder& transponder, std::int32_t selectedOutstations);
    void OutstationSection(BexorOutstation& outstation);
    void OutstationBlock(const BexorOutstation& outstation);
    void CommonConfiguration(const BexorOutstation& outstation, const OutstationDetails& details);
    void LoopConfiguration(const BexorOutstation& outstation, const OutstationDetails& details);
    void SiteParameters(const std::vector<SiteValues>& sites);
    void SiteControl(const std::vector<SiteValues>& sites);
    void Algorithms(const OutstationDetails& details, const std::vector<SiteValues>& sites);
    void LengthLine(std::int32_t length) { m_text.Line(HexByte{length}, ","); }
    // A value of the algorithm block: hex byte and ",".
    void AlgorithmValue(std::int32_t value) { m_text.Append(HexByte{value}, ","); }
    void HioccAlgorithm(const std::vector<SiteValues>& sites);
    void CategoryAlgorithm(const OutstationDetails& details);
    void Hiocc2Algorithm(const std::vector<SiteValues>& sites);
    SiteValues ReadSite(const BexorSite& site) const;
    void LaneTableRow(const SiteValues& site, LaneTableKind kind);
    void TableAlgorithm(const std::vector<SiteValues>& sites, std::int32_t SiteValues::*aggPeriod,
                        std::int32_t SiteValues::*smoothingFactor, LaneTableKind rise, LaneTableKind fall);

    BexorRcc& m_rcc;
    std::uint8_t m_version;
    KaveFileKind m_kind;
    bool m_bcfIp;
    std::uint8_t m_ipConfig;
    ExportText m_text;
    // The sites of the outstation being written; kept to save allocations.
    std::vector<SiteValues> m_sites;
    LoopDimensionText m_spacingText, m_lengthText;

    // The control office's settings, read once for the whole file.
    std::string m_name;
    std::int32_t m_issueNumber = 0, m_alertRepeatTime = 0, m_vehicleDataReportTime = 0;
    std::int32_t m_loopPairFaultClearance = 0, m_loopPairFaultDetection = 0;
    float m_cat1Length = 0, m_cat2Length = 0, m_cat3Length = 0;
    std::int32_t m_cat1Decimetres = 0, m_cat2Decimetres = 0, m_cat3Decimetres = 0;
    std::uint8_t m_laneGeneration = 0;
    std::int32_t m_avgPeriod = 0;
    std::string m_ntpServerIpAddress;
};

std::optional<std::string> KaveWriter::Build(const std::string& sourceFile, const DateTime& importedOn)
{
    Header(sourceFile, importedOn);
    BexorControlOffice* controlOffice = m_rcc.GetFirstControlOffice();
    while (controlOffice && !controlOffice->IsSelected())
        controlOffice = m_rcc.GetNextControlOffice();
    if (!controlOffice)
        return std::nullopt;
    controlOffice->GetSettings(m_name, m_issueNumber, m_alertRepeatTime, m_vehicleDataReportTime,
                               m_loopPairFaultClearance, m_loopPairFaultDetection, m_cat1Length, m_cat2Length,
                               m_cat3Length, m_laneGeneration, m_avgPeriod, m_ntpServerIpAddress);
    m_cat1Decimetres = Decimetres(m_cat1Length);
    m_cat2Decimetres = Decimetres(m_cat2Length);
    m_cat3Decimetres = Decimetres(m_cat3Length);
    const NodesToWrite nodes = FindNodesToWrite(*controlOffice);
    m_text.Reserve(nodes.bytes);
    ControlOfficeBlock(*controlOffice);
    if (!nodes.hasLcc)
        return std::nullopt;
    for (const LccToWrite& lcc : nodes.lccs) {
        LccBlock(*lcc.lcc, static_cast<std::int32_t>(lcc.transponders.size()));
        for (const auto& [transponder, selectedOutstations] : lcc.transponders) {
            TransponderBlock(*transponder, selectedOutstations);
            for (BexorOutstation* outstation = transponder->GetFirstOutstation(); outstation;
                 outstation = transponder->GetNextOutstation())
                if (outstation->IsSelected())
                    OutstationSection(*outstation);
        }
    }
    m_text.Line("! End of File");
    return m_text.Take();
}

// The selected LCCs below the control office that have a selected transponder
// with selected outstations, each with those transponders and how many of
// their outstations are selected; and about the size of the file, so that its
// text is built in one buffer: what an outstation's section takes, and each of
// its sites with up to four lanes. One walk of the tree finds both: on a large
// tree each walk costs a good part of what writing the text does.
KaveWriter::NodesToWrite KaveWriter::FindNodesToWrite(BexorControlOffice& controlOffice) const
{
    constexpr std::size_t kFixedBytes = 1024, kOutstationBytes = 1300, kSiteBytes = 400;
    NodesToWrite nodes;
    nodes.bytes = kFixedBytes;
    for (BexorLcc* lcc = controlOffice.GetFirstLcc(); lcc; lcc = controlOffice.GetNextLcc()) {
        nodes.hasLcc = true;
        if (!lcc->IsSelected())
            continue;
        LccToWrite entry {lcc, {}};
        for (BexorTransponder* transponder = lcc->GetFirstTransponder(); transponder;
             transponder = lcc->GetNextTransponder()) {
            if (!transponder->IsSelected())
                continue;
            std::int32_t selectedOutstations = 0;
            for (BexorOutstation* outstation = transponder->GetFirstOutstation(); outstation;
                 outstation = transponder->GetNextOutstation()) {
                if (!outstation->IsSelected())
                    continue;
                ++selectedOutstations;
                nodes.bytes += kOutstationBytes + kSiteBytes * static_cast<std::size_t>(outstation->GetSiteCount());
            }
            if (selectedOutstations > 0)
                entry.transponders.push_back({transponder, selectedOutstations});
        }
        if (!entry.transponders.empty())
            nodes.lccs.push_back(std::move(entry));
    }
    return nodes;
}

void KaveWriter::Header(const std::string& sourceFile, const DateTime& importedOn)
{
    m_text.Line("! Configuration file for the KAVE");
    m_text.Line("!--------------------------------");
    m_text.Line();
    // The wizard passes its temporary copy; the user knows the database.
    m_text.Line("!Produced From File: ", SourceDatabaseName(sourceFile));
    m_text.Line("!Imported On: ", DateTimeToStr(importedOn));
    m_text.Line();
}

void KaveWriter::ControlOfficeBlock(BexorControlOffice& controlOffice)
{
    if (m_kind == KaveFileKind::bcf)
        Value(m_ipConfig == 1 ? "1.0.2" : "1.0.1", "\t\t", "! KAVE Configuration File Version Number");
    if (Networked()) {
        Value(controlOffice.GetElectronicAddress(), "\t", "! Control Office Electronic Address");
        Value(Decimal{m_version}, "\t\t", "! BEXOR Version");
    }
    Value(Decimal{m_issueNumber}, "\t\t", "! Data Issue Number");
    m_text.Line();
    if (Networked()) {
        // The wizard lets the user choose exactly one LCC.
        Value("1", "\t\t", "! Number of Local Communication Controllers");
        m_text.Line();
    }
}

void KaveWriter::LccBlock(BexorLcc& lcc, std::int32_t activeTransponders)
{
    Value(lcc.GetElectronicAddress(), "\t", "! LCC Electronic Address");
    Value(lcc.GetGeographicAddress(), "\t", "! LCC Geographic Address");
    if (m_bcfIp) {
        // A single or master LCC prefers its primary address, a slave its own.
        std::string primary = lcc.GetPrimaryIpAddress();
        std::string slave = lcc.GetSlaveIpAddress();
        std::string address = lcc.GetRole() <= 1 ? (primary.empty() ? slave : primary)
                                                 : (slave.empty() ? primary : slave);
        Value(address, "\t", "! LCC IP Address");
        Value("255.255.255.0", "\t", "! LCC Subnet Mask");
        Value("0.0.0.0", "\t\t", "! LCC Gateway Address");
        if (m_ntpServerIpAddress.empty())
            Value("0.0.0.0", "\t\t", "! NTP IP Address");
        else
            Value(m_ntpServerIpAddress, "\t", "! NTP IP Address");
    }
    m_text.Line();
    Value(Decimal{activeTransponders}, "\t\t", "! Number of Transponders");
    m_text.Line();
}

void KaveWriter::TransponderBlock(BexorTransponder& transponder, std::int32_t selectedOutstations)
{
    Value(transponder.GetElectronicAddress(), "\t", "! Transponder Electronic Address");
    Value(transponder.GetGeographicAddress(), "\t", "! Transponder Geographic Address");
    m_text.Line();
    Value(Decimal{selectedOutstations}, "\t\t", "! Number of Outstations");
    m_text.Line();
}

void KaveWriter::OutstationSection(BexorOutstation& outstation)
{
    OutstationDetails details;
    outstation.GetDetails(details.commFlag, details.reportingOffset, details.description, details.outstationDefaults);
    OutstationBlock(outstation);
    CommonConfiguration(outstation, details);
    LoopConfiguration(outstation, details);
    m_sites.clear();
    for (const BexorSite* site = outstation.GetFirstSite(); site; site = outstation.GetNextSite())
        m_sites.push_back(ReadSite(*site));
    SiteParameters(m_sites);
    SiteControl(m_sites);
    Algorithms(details, m_sites);
}

void KaveWriter::OutstationBlock(const BexorOutstation& outstation)
{
    m_text.Line("! Outstation Address\t", ByteToOctalText(outstation.GetDeviceAddress()));
    m_text.Line();
    Value(outstation.GetElectronicAddress(), "\t", "! Outstation Electronic Address");
    Value(outstation.GetGeographicAddress(), "\t", "! Outstation Geographic Address");
    if (m_kind == KaveFileKind::ip || m_bcfIp)
        m_text.Line(outstation.GetIpAddress(), ":", Decimal{outstation.GetPort()}, "\t! Outstation IP Address");
    if (m_bcfIp) {
        Value(outstation.GetSubnetMask(), "\t", "! Outstation Subnet Mask");
        Value(outstation.GetGateway(), "\t", "! Outstation Gateway Address");
    }
    m_text.Line();
}

void KaveWriter::CommonConfiguration(const BexorOutstation& outstation, const OutstationDetails& details)
{
    std::int32_t maxPresenceTime = 0, maxAbsenceTime = 0, oalLoggingControl = 0;
    if (details.outstationDefaults)
        m_rcc.GetDefaultCommonConfiguration(maxPresenceTime, maxAbsenceTime, oalLoggingControl);
    else
        outstation.GetCommonConfiguration(maxPresenceTime, maxAbsenceTime, oalLoggingControl);

    m_text.Line("! Common Configuration");
    Value(Decimal{outstation.GetSiteCount()}, "\t\t", "! Number of Sites");
    Value(Decimal{maxPresenceTime}, "\t\t", "! Max Presence Time (1-24 hours)");
    Value(Decimal{maxAbsenceTime}, "\t\t", "! Max Absence Time (5-250 (x2) hours)");
    Value(HexByte{oalLoggingControl}, "\t\t", "! OAL Logging Control (bitmap 00H-07H)");
    Value(Decimal{m_vehicleDataReportTime}, "\t\t", "! Vehicle Reporting Time (60 seconds)");
    Value(Decimal{m_alertRepeatTime}, "\t\t", "! Alert Repeat Time (1-240 seconds)");
    Value(m_version == 3 ? "NO" : "YES", "\t\t", "! Include Loop Pair Thresholds? (YES | NO)");
    Value(Decimal{m_loopPairFaultDetection}, "\t\t", "! Loop Pair Fault Detection Threshold (1-32)");
    Value(Decimal{m_loopPairFaultClearance}, "\t\t", "! Loop Pair Fault Clearance Threshold (1-32)");
    m_text.Line();
}

void KaveWriter::LoopConfiguration(const BexorOutstation& outstation, const OutstationDetails& details)
{
    m_text.Line("! Loop Configuration");
    m_text.Line("\"", details.description, "\"");
    // Four lines of eight values, commas between the values of a line only.
    for (std::int32_t index = 0; index < BexorOutstation::kLoops; ++index) {
        std::int32_t value = 0;
        outstation.GetLoopValue(index, value);
        if (index % 8 == 7)
            m_text.Line(HexByte{value});
        else
            m_text.Append(HexByte{value}, ",");
    }
    m_text.Line();
}

SiteValues KaveWriter::ReadSite(const BexorSite& site) const
{
    SiteValues values;
    values.site = &site;
    std::uint8_t commFlag = 0, hardShoulder = 0, tcFlag = 0, eraSite = 0, siteDefaults = 0;
    std::int32_t siteNum = 0;
    site.GetDetails(commFlag, siteNum, values.numLanes, hardShoulder, values.loopSpacing, values.loopLength, tcFlag,
                    eraSite, siteDefaults);
    values.hardShoulder = hardShoulder != 0;
    values.defaults = siteDefaults != 0;
    if (values.defaults) {
        m_rcc.GetDefaultSiteParameters(values.hioccSmoothingFactor, values.hioccScanRate, values.hioccArtRaisingLevel,
                                       values.hioccZeroOccupancy, values.flowAggPeriod, values.flowSmoothingFactor,
                                       values.speedAggPeriod, values.speedSmoothingFactor);
        m_rcc.GetDefaultHiocc2SiteParameters(values.hiocc2SmoothingFactor, values.hiocc2BufferLength);
    } else {
        site.GetSiteParameters(values.hioccSmoothingFactor, values.hioccScanRate, values.hioccArtRaisingLevel,
                               values.hioccZeroOccupancy, values.flowAggPeriod, values.flowSmoothingFactor,
                               values.speedAggPeriod, values.speedSmoothingFactor);
        site.GetHiocc2SiteParameters(values.hiocc2SmoothingFactor, values.hiocc2BufferLength);
    }
    values.laneTables = values.defaults ? &m_rcc.GetDefaultLaneTables() : &site.GetLaneTables();
    return values;
}

void KaveWriter::SiteParameters(const std::vector<SiteValues>& sites)
{
    m_text.Line("! Site Parameters");
    for (int slot = 0; slot < kSiteSlots; ++slot) {
        const bool present = slot < static_cast<int>(sites.size());
        // A missing slot is the same line with zeros, commented out.
        SiteValues none;
        const SiteValues& site = present ? sites[static_cast<std::size_t>(slot)] : none;
        std::int32_t spacingCode = present ? LoopCode(site.loopSpacing, kLoopSpacingOffset) : 0;
        std::int32_t lengthCode = present ? LoopCode(site.loopLength, kLoopLengthOffset) : 0;
        m_text.Line(present ? "" : "!", HexByte{spacingCode}, ",", HexByte{lengthCode}, ",", HexByte{site.numLanes},
                    "\t! Site ", Decimal{slot + 1}, ": Loop Spacing: ", m_spacingText(site.loopSpacing),
                    "m; Loop length: ", m_lengthText(site.loopLength), "m; Number of lanes: ", Decimal{site.numLanes});
    }
    m_text.Line();
}

void KaveWriter::SiteControl(const std::vector<SiteValues>& sites)
{
    m_text.Line("! Site Control");
    for (const char* legend : {"! Bit 0: Incident Detection", "! Bit 1: Flow Threshold", "! Bit 2: Traffic Data",
                               "! Bit 3: Speed Threshold", "! Bit 4: Reset Faulty Detectors",
                               "! Bit 5: Incident Detection", "! Bit 6: Vehicle Presence", "! Bit 7: Not used"})
        m_text.Line(legend);
    m_text.Line();
    for (int slot = 0; slot < kSiteSlots; ++slot) {
        const bool present = slot < static_cast<int>(sites.size());
        std::int32_t control = present ? sites[static_cast<std::size_t>(slot)].site->GetSiteControl() : 0;
        m_text.Line(HexByte{control}, "\t\t! Site ", Decimal{slot + 1});
    }
    m_text.Line();
}

// Appends row NumLanes - 1 of a lane table, the site's own or the root's
// default; 00H for a lane count that has no row.
void KaveWriter::LaneTableRow(const SiteValues& site, LaneTableKind kind)
{
    const std::int32_t row = site.numLanes - 1;
    const bool hasRow = row >= 0 && row < kTableLanes;
    const LaneTable& table = (*site.laneTables)[kind];
    for (std::int32_t lane = 0; lane < kTableLanes; ++lane) {
        std::int32_t value = 0;
        if (hasRow)
            table.Get(row, lane, value);
        AlgorithmValue(value);
    }
}

// Algorithm 2 or 4: per site its two values, then the 7 rise and the 7 fall
// values of its row.
void KaveWriter::TableAlgorithm(const std::vector<SiteValues>& sites, std::int32_t SiteValues::*aggPeriod,
                                std::int32_t SiteValues::*smoothingFactor, LaneTableKind rise, LaneTableKind fall)
{
    LengthLine(kTableValues * static_cast<std::int32_t>(sites.size()));
    for (const SiteValues& site : sites) {
        AlgorithmValue(site.*aggPeriod);
        AlgorithmValue(site.*smoothingFactor);
        LaneTableRow(site, rise);
        LaneTableRow(site, fall);
        m_text.Line();
    }
}

// Algorithm 1, HIOCC: per site its four values, then per lane its number,
// threshold, period and lower occupancy.
void KaveWriter::HioccAlgorithm(const std::vector<SiteValues>& sites)
{
    std::int32_t length = 0;
    for (const SiteValues& site : sites)
        length += kHioccValues * (1 + site.Lanes());
    LengthLine(length);
    for (const SiteValues& site : sites) {
        for (std::int32_t value : {site.hioccSmoothingFactor, site.hioccScanRate, site.hioccArtRaisingLevel,
                                   site.hioccZeroOccupancy})
            AlgorithmValue(value);
        for (std::int32_t record = 1; record <= site.Lanes(); ++record) {
            std::int32_t occPeriod = 0, occThreshold = 0, lowerOcc = 0;
            if (site.defaults) {
                m_rcc.GetDefaultHioccLaneParameters(occPeriod, occThreshold, lowerOcc);
            } else if (record < kLaneRecords) {
                // The lookup may rewrite the number it is given: it gets a copy.
                std::int32_t lookup = record;
                site.site->GetHioccLaneParameters(lookup, occPeriod, occThreshold, lowerOcc);
            }
            for (std::int32_t value : {site.LaneNumber(record), occThreshold, occPeriod, lowerOcc})
                AlgorithmValue(value);
        }
        m_text.Line();
    }
}

// Algorithm 3, categories: one line for the outstation.
void KaveWriter::CategoryAlgorithm(const OutstationDetails& details)
{
    LengthLine(kCategoryValues);
    for (std::int32_t value : {15, 1, details.reportingOffset, m_cat1Decimetres, m_cat2Decimetres, m_cat3Decimetres,
                               std::int32_t(m_laneGeneration), m_avgPeriod})
        AlgorithmValue(value);
    m_text.Line();
}

// Algorithm 5, HIOCC2: per site its two values, then per lane its five; no
// lane numbers.
void KaveWriter::Hiocc2Algorithm(const std::vector<SiteValues>& sites)
{
    std::int32_t length = 0;
    for (const SiteValues& site : sites)
        length += 2 + kHiocc2Values * site.Lanes();
    LengthLine(length);
    for (const SiteValues& site : sites) {
        AlgorithmValue(site.hiocc2SmoothingFactor);
        AlgorithmValue(site.hiocc2BufferLength);
        for (std::int32_t record = 1; record <= site.Lanes(); ++record) {
            std::int32_t current = 0, smooth = 0, artificial = 0, preSet = 0, vehicles = 0;
            if (site.defaults)
                m_rcc.GetDefaultHiocc2LaneParameters(current, smooth, artificial, preSet, vehicles);
            else if (record < kLaneRecords)
                site.site->GetHiocc2LaneParameters(record, current, smooth, artificial, preSet, vehicles);
            for (std::int32_t value : {current, smooth, artificial, preSet, vehicles})
                AlgorithmValue(value);
        }
        m_text.Line();
    }
}

// Each algorithm starts with the number of values on its lines.
void KaveWriter::Algorithms(const OutstationDetails& details, const std::vector<SiteValues>& sites)
{
    m_text.Line("! Algorithm Parameters");
    HioccAlgorithm(sites);
    TableAlgorithm(sites, &SiteValues::flowAggPeriod, &SiteValues::flowSmoothingFactor, LaneTableKind::RiseFlow,
                   LaneTableKind::FallFlow);
    CategoryAlgorithm(details);
    TableAlgorithm(sites, &SiteValues::speedAggPeriod, &SiteValues::speedSmoothingFactor, LaneTableKind::RiseSpeed,
                   LaneTableKind::FallSpeed);
    Hiocc2Algorithm(sites);
    m_text.Line("!Algorithms 6-8 not defined");
    m_text.Line("00H,");
    m_text.Line("00H,");
    m_text.Line("00H");
    m_text.Line("! End of Algorithm Parameters");
    m_text.Line();
}

} // namespace

std::optional<std::string> KaveConfigurationText(BexorRcc& rcc, const std::string& sourceFile,
                                                 std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind,
                                                 const DateTime& importedOn)
{
    return KaveWriter(rcc, bexorVersion, ipConfig, kind).Build(sourceFile, importedOn);
}

bool ExportKaveConfiguration(BexorRcc& rcc, const std::string& exportFile, const std::string& sourceFile,
                             std::uint8_t bexorVersion, std::uint8_t ipConfig, KaveFileKind kind)
{
    return WriteExportFile(exportFile, KaveConfigurationText(rcc, sourceFile, bexorVersion, ipConfig, kind, Now()));
}
