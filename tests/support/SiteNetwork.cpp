#include "support/SiteNetwork.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kOutstationsPerTransponder = 16;
constexpr int kTranspondersPerLcc = 16;
constexpr int kLccsPerControlOffice = 8;

std::string Octal(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03o", value & 0xFF);
    return text;
}

std::string Ip(int network, int host)
{
    return "10." + std::to_string(network) + "." + std::to_string(host / 250) + "." + std::to_string(host % 250 + 1);
}

// Adds rows to a table by column names resolved once, the other columns
// NULL; the table's own AddRow looks every name up for every row.
class RowWriter {
public:
    RowWriter(JetTable& table, const std::vector<std::string>& columns) : m_table(table)
    {
        for (const std::string& column : columns)
            m_indices.push_back(IndexOf(column));
    }

    void Add(std::vector<Variant> values)
    {
        if (values.size() != m_indices.size())
            throw std::logic_error("a row for table '" + m_table.name + "' has the wrong number of values");
        std::vector<Variant> row(m_table.columns.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            row[m_indices[i]] = std::move(values[i]);
        m_table.rows.push_back(std::move(row));
    }

    // The columns not named at construction, in table order.
    std::vector<std::string> OtherColumns() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < m_table.columns.size(); ++i)
            if (std::find(m_indices.begin(), m_indices.end(), i) == m_indices.end())
                names.push_back(m_table.columns[i].name);
        return names;
    }

private:
    std::size_t IndexOf(const std::string& column) const
    {
        for (std::size_t i = 0; i < m_table.columns.size(); ++i)
            if (m_table.columns[i].name == column)
                return i;
        throw std::out_of_range("table '" + m_table.name + "' has no column '" + column + "'");
    }

    JetTable& m_table;
    std::vector<std::size_t> m_indices;
};

// The four address columns of the defaults tables, then every value column
// (or only the first `filled` of them) with a value of its own for each row.
class DefaultsWriter {
public:
    DefaultsWriter(JetTable& table, std::vector<std::string> keys, std::size_t filled = SIZE_MAX)
        : m_keys(std::move(keys)), m_values(RowWriter(table, m_keys).OtherColumns()), m_writer(table, Joined(filled))
    {
        m_values.resize(std::min(filled, m_values.size()));
    }

    void Add(std::vector<Variant> keys, int seed)
    {
        for (std::size_t i = 0; i < m_values.size(); ++i)
            keys.emplace_back(static_cast<std::int64_t>((static_cast<std::size_t>(seed) + i) % 97));
        m_writer.Add(std::move(keys));
    }

private:
    std::vector<std::string> Joined(std::size_t filled) const
    {
        std::vector<std::string> all = m_keys;
        all.insert(all.end(), m_values.begin(), m_values.begin() + std::min(filled, m_values.size()));
        return all;
    }

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    RowWriter m_writer;
};

// The address bytes of a detection-side outstation.
struct OutstationPlace {
    int controlOffice;
    int lcc;
    int transponder;
    int outstation;
};

OutstationPlace PlaceOf(int index)
{
    const int transponder = index / kOutstationsPerTransponder;
    const int lcc = transponder / kTranspondersPerLcc;
    return {lcc / kLccsPerControlOffice + 1, lcc % kLccsPerControlOffice + 1, transponder % kTranspondersPerLcc + 1,
            index % kOutstationsPerTransponder + 1};
}

// Site addresses are unique within their transponder.
int SiteAddress(const OutstationPlace& place, int site)
{
    return (place.outstation - 1) * kSiteNetworkSitesPerOutstation + site + 1;
}

void AddNetworkParents(SiteDatabase& database, int outstations)
{
    const int transponders = (outstations + kOutstationsPerTransponder - 1) / kOutstationsPerTransponder;
    const int lccs = (transponders + kTranspondersPerLcc - 1) / kTranspondersPerLcc;
    const int offices = (lccs + kLccsPerControlOffice - 1) / kLccsPerControlOffice;

    RowWriter co(database.Table("tblCo"),
                 {"CoAddress", "Name", "IssueNumber", "IssueDate", "AlertRepeatTime", "VehicleDataReportTime",
                  "LoopPairFaultClearance", "LoopPairFaultDetection", "Cat1Length", "Cat2Length", "Cat3Length",
                  "LaneGeneration", "AvgPeriod", "NTPServerIPAddress"});
    std::vector<int> numbers;
    for (int office = 1; office <= offices; ++office) {
        co.Add({Octal(office), "Control office " + std::to_string(office), office, DateTimeValue{45000.0 + office},
                30, 60, 5, 10, 5.5, 7.5, 12.0, office % 2 == 0, 60, Ip(1, office)});
        numbers.push_back(office);
    }
    database.SetControlOffices(numbers);

    RowWriter lcc(database.Table("tblLcc"), {"GeogAddress", "DevAddress", "CoAddress", "IPAddress", "SlaveIPAddress"});
    for (int index = 0; index < lccs; ++index) {
        const OutstationPlace place = PlaceOf(index * kTranspondersPerLcc * kOutstationsPerTransponder);
        lcc.Add({"LCC " + std::to_string(index + 1), std::to_string(place.lcc), Octal(place.controlOffice),
                 Ip(2, index), Ip(3, index)});
    }

    RowWriter tpr(database.Table("tblTpr"),
                  {"GeogAddress", "DevAddress", "LccDevAddress", "CoAddress", "LCCConnection"});
    for (int index = 0; index < transponders; ++index) {
        const OutstationPlace place = PlaceOf(index * kOutstationsPerTransponder);
        tpr.Add({"TPR " + std::to_string(index + 1), Octal(place.transponder), std::to_string(place.lcc),
                 Octal(place.controlOffice), "1"});
    }
}

// The value columns of a sparse tblSiteDefaults row: the site parameters.
constexpr std::size_t kSparseSiteDefaults = 9;

void AddOutstationsAndSites(SiteDatabase& database, int outstations, SiteNetworkShape shape)
{
    std::vector<std::string> osColumns = {"GeogAddress", "DevAddress", "TprDevAddress", "LccDevAddress", "CoAddress",
                                          "CommFlag", "ReportingOffset", "Description", "OutstationDefaults"};
    for (int loop = 1; loop <= 20; ++loop)
        osColumns.push_back("Loop" + std::to_string(loop));
    osColumns.insert(osColumns.end(), {"IPAddress", "Port", "Netmask", "Gateway"});
    RowWriter os(database.Table("tblOs"), osColumns);
    RowWriter site(database.Table("tblSite"),
                   {"GeogAddress", "DevAddress", "OsDevAddress", "TprDevAddress", "LccDevAddress", "CoAddress",
                    "CommFlag", "SiteNum", "NumLanes", "HardShoulder", "LoopSpacing", "LoopLength", "TcFlag",
                    "HIOCC2Flag", "ERASite", "SiteDefaults"});
    const std::vector<std::string> keys = {"CoAddress", "LccDevAddress", "TprDevAddress", "DevAddress"};
    DefaultsWriter osDefaults(database.Table("tblOsDefaults"), keys);
    DefaultsWriter siteDefaults(database.Table("tblSiteDefaults"), keys,
                                shape == SiteNetworkShape::Sparse ? kSparseSiteDefaults : SIZE_MAX);
    std::vector<std::string> laneKeys = keys;
    laneKeys.push_back("LaneNum");
    DefaultsWriter laneDefaults(database.Table("tblLaneDefaults"), laneKeys);
    const char* siteTables[] = {"tblQpSig", "tblQpSign", "tblCmSig", "tblCmSign"};
    std::vector<RowWriter> siteLists;
    for (const char* table : siteTables)
        siteLists.emplace_back(database.Table(table), std::vector<std::string>{"SiteCoAddress", "SiteLccDevAddress",
                                                                               "SiteTprDevAddress", "SiteDevAddress"});

    for (int index = 0; index < outstations; ++index) {
        const OutstationPlace place = PlaceOf(index);
        const std::string co = Octal(place.controlOffice);
        const std::string lcc = std::to_string(place.lcc);
        const std::string tpr = Octal(place.transponder);
        const std::string dev = Octal(place.outstation);
        std::vector<Variant> row = {"M" + std::to_string(index % 90 + 1) + "/" + std::to_string(index) + "K",
                                    dev, tpr, lcc, co, true, index % 60, "Outstation " + std::to_string(index),
                                    index % 3 == 0};
        for (int loop = 1; loop <= 20; ++loop)
            row.emplace_back(static_cast<std::int64_t>((index + loop) % 32));
        row.insert(row.end(), {Ip(4, index), 4000 + index % 100, "255.255.255.0", Ip(4, 0)});
        os.Add(std::move(row));
        osDefaults.Add({co, lcc, tpr, dev}, index);

        for (int s = 0; s < kSiteNetworkSitesPerOutstation; ++s) {
            const std::string address = Octal(SiteAddress(place, s));
            const int number = index * kSiteNetworkSitesPerOutstation + s;
            site.Add({"M" + std::to_string(index % 90 + 1) + "/" + std::to_string(number) + (s % 2 ? "A" : "B"),
                      address, dev, tpr, lcc, co, true, number, kSiteNetworkLanesPerSite, s == 0, 3.5 + s, 2.0,
                      s % 2 == 0, s != 3, s == 2, index % 4 != 0});
            siteDefaults.Add({co, lcc, tpr, address}, number);
            for (int lane = 1; lane <= kSiteNetworkLanesPerSite; ++lane) {
                std::vector<Variant> laneKey = {co, lcc, tpr, address, lane};
                laneDefaults.Add(std::move(laneKey), number + lane);
            }
            for (RowWriter& list : siteLists)
                list.Add({co, lcc, tpr, address});
        }
    }
}

// The signalling-side classes, one for each outstation in turn.
enum class SignallingKind { Ems, Ms3, Ms4, Emi, VmsOrCie, SignalSite, Tunnel, AlmOrMet, Count };

SignallingKind KindOf(int index)
{
    return static_cast<SignallingKind>(index % static_cast<int>(SignallingKind::Count));
}

int DevicesOf(SignallingKind kind) { return kind == SignallingKind::SignalSite ? 2 : 1; }

class SignallingWriter {
public:
    explicit SignallingWriter(SiteDatabase& database)
        : m_signs(database.Table("Site Data"),
                  {"Type", "Electronic Address", "IPAddress", "PortNo", "Gateway", "Site"}),
          m_sites(database.Table("tblSIGSites"), {"COAddress", "LCCDevAddress", "TPRDevAddress", "GeogAddress",
                                                   "IPAddress", "Gateway", "IntelligentInd"}),
          m_signals(database.Table("tblSIGSignals"), {"COAddress", "LCCDevAddress", "TPRDevAddress", "DevAddress",
                                                       "GeogAddress", "IndicatorType", "PortNo"}),
          m_tunnel(database.Table("tblTUNDevices"), DeviceColumns(true)),
          m_alms(database.Table("tblTILALMs"), DeviceColumns(false)),
          m_mets(database.Table("tblMETDetectors"), DeviceColumns(false))
    {
    }

    void Add(int index)
    {
        // 16 devices' places per transponder, up to 200 transponders per LCC
        // and 9 LCCs per control office (the electronic address holds one
        // digit of LCC number).
        const int transponder = index / 16;
        const int slot = index % 16;
        m_co = Octal(transponder / 1800 + 1);
        m_lcc = transponder / 200 % 9 + 1;
        m_tpr = Octal(transponder % 200 + 1);
        m_device = 4 * slot + 1;
        m_geog = "S" + std::to_string(index / 100) + "/" + std::to_string(index);
        m_ip = Ip(5, index);
        const int round = index / static_cast<int>(SignallingKind::Count);
        switch (KindOf(index)) {
        case SignallingKind::Ems: Sign(round % 3 + 10); break;
        case SignallingKind::Ms3: SignWithIndicator(round % 2 + 30); break;
        case SignallingKind::Ms4: SignWithIndicator(40); break;
        case SignallingKind::Emi: Sign(std::vector<int>{420, 442, 451, 465}[round % 4]); break;
        case SignallingKind::VmsOrCie: Sign(std::vector<int>{60, 70, 71, 73}[round % 4]); break;
        case SignallingKind::SignalSite:
            Site(round % 2 == 1);
            Signal(m_device, 420);
            Signal(m_device + 1, 451);
            break;
        case SignallingKind::Tunnel:
            m_tunnel.Add(DeviceRow(std::vector<const char*>{"06", "48", "49"}[round % 3]));
            break;
        case SignallingKind::AlmOrMet: (round % 2 ? m_mets : m_alms).Add(DeviceRow(nullptr)); break;
        case SignallingKind::Count: break;
        }
    }

private:
    static std::vector<std::string> DeviceColumns(bool tunnel)
    {
        std::vector<std::string> columns = {"COAddress", "LCCDevAddress", "TPRDevAddress", "DevAddress", "GeogAddress"};
        if (tunnel)
            columns.push_back("DeviceType");
        columns.insert(columns.end(), {"IPAddress", "PortNo", "Gateway"});
        return columns;
    }

    void Sign(int type)
    {
        const std::string address = m_co + "/" + std::to_string(m_lcc) + "/" + m_tpr + "/" + Octal(m_device);
        m_signs.Add({type, address, m_ip, 5000, Ip(5, 0), m_geog});
    }

    // An MS3 or MS4 sign and, at a signal site of the same name, the
    // indicator that stands on it.
    void SignWithIndicator(int type)
    {
        Sign(type);
        Site(false);
        Signal(m_device + 1, 442);
    }

    void Site(bool intelligent)
    {
        m_sites.Add({m_co, std::to_string(m_lcc), m_tpr, m_geog, m_ip, Ip(5, 0), intelligent});
    }

    void Signal(int device, int type)
    {
        m_signals.Add({m_co, std::to_string(m_lcc), m_tpr, Octal(device), m_geog, type, 5001});
    }

    std::vector<Variant> DeviceRow(const char* deviceType)
    {
        std::vector<Variant> row = {m_co, std::to_string(m_lcc), m_tpr, Octal(m_device), m_geog};
        if (deviceType)
            row.push_back(deviceType);
        row.insert(row.end(), {m_ip, 5002, Ip(5, 0)});
        return row;
    }

    RowWriter m_signs;
    RowWriter m_sites;
    RowWriter m_signals;
    RowWriter m_tunnel;
    RowWriter m_alms;
    RowWriter m_mets;
    std::string m_co;
    int m_lcc = 0;
    std::string m_tpr;
    int m_device = 0;
    std::string m_geog;
    std::string m_ip;
};

void AddCatalogueTables(SiteDatabase& database)
{
    RowWriter types(database.Table("MS Type Data"), {"Type", "Description"});
    for (int type : {10, 11, 12, 30, 31, 40, 60, 70, 71, 73})
        types.Add({type, "Sign type " + std::to_string(type)});
    RowWriter tunnelTypes(database.Table("tblTUNDeviceTypes"), {"DeviceType", "Description"});
    for (const char* type : {"06", "48", "49"})
        tunnelTypes.Add({type, std::string("Tunnel device ") + type});
}

} // namespace

SiteDatabase SiteNetworkDatabase(int outstations, SiteNetworkShape shape)
{
    if (outstations < 1 || outstations > kSiteNetworkMaxOutstations)
        throw std::out_of_range("a site network has 1 to " + std::to_string(kSiteNetworkMaxOutstations)
                                + " outstations");
    SiteDatabase database;
    AddNetworkParents(database, outstations);
    AddOutstationsAndSites(database, outstations, shape);
    if (shape == SiteNetworkShape::Dense) {
        SignallingWriter signalling(database);
        for (int index = 0; index < outstations; ++index)
            signalling.Add(index);
    }
    AddCatalogueTables(database);
    return database;
}

std::vector<std::string> SiteNetworkTables()
{
    std::vector<std::string> tables = SiteDatabase::RequiredTables();
    tables.push_back("tblCOMControlOffices");
    return tables;
}

int SiteNetworkSignallingDevices(int outstations, SiteNetworkShape shape)
{
    if (shape == SiteNetworkShape::Sparse)
        return 0;
    int devices = 0;
    for (int index = 0; index < outstations; ++index)
        devices += DevicesOf(KindOf(index));
    return devices;
}
