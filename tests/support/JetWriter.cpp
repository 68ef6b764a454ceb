#include "support/JetWriter.h"

#include "platform/database/FieldConversions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kDataPageHeader = 14; // type, flags, free space, owner, 4 unknown, row count
constexpr std::size_t kTdefHeader = 8;      // type, flags, free space, next page
constexpr std::size_t kUsedMapPointer = 55; // in a table definition
constexpr std::size_t kMemoHeader = 12;
constexpr std::uint32_t kCatalogPage = 2;
constexpr std::uint32_t kLongValueOwner = 0x4C41564C; // "LVAL"
constexpr std::size_t kMaxRowsPerPage = 255;          // row numbers are one byte in pointers

using Bytes = std::vector<unsigned char>;
using Page = std::array<unsigned char, kPageSize>;

void Put16(unsigned char* at, std::uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void Put32(unsigned char* at, std::uint32_t value)
{
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

void Append16(Bytes& bytes, std::uint32_t value)
{
    bytes.resize(bytes.size() + 2);
    Put16(&bytes[bytes.size() - 2], value);
}

void Append32(Bytes& bytes, std::uint32_t value)
{
    bytes.resize(bytes.size() + 4);
    Put32(&bytes[bytes.size() - 4], value);
}

void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error("Jet writer: " + message); }

// Jet 4 keeps texts as UCS-2, little-endian.
Bytes Ucs2(const std::string& windows1252)
{
    // Unicode of the Windows-1252 characters 0x80 to 0x9F; the rest are Latin-1.
    static const std::uint16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    Bytes bytes;
    bytes.reserve(windows1252.size() * 2);
    for (char c : windows1252) {
        const auto u = static_cast<unsigned char>(c);
        Append16(bytes, u >= 0x80 && u <= 0x9F ? high[u - 0x80] : u);
    }
    return bytes;
}

// RC4, with which the header page masks its region from 0x18.
void Rc4(const unsigned char* key, std::size_t keyLength, unsigned char* data, std::size_t length)
{
    unsigned char state[256];
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[static_cast<std::size_t>(i) % keyLength]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        data[n] ^= state[(state[i] + state[j]) & 0xFF];
    }
}

struct TypeInfo {
    unsigned char code;
    int fixedSize; // -1 for variable-length columns
};

TypeInfo InfoOf(FieldType type)
{
    switch (type) {
    case FieldType::Boolean: return {0x01, 0};
    case FieldType::Byte: return {0x02, 1};
    case FieldType::Integer: return {0x03, 2};
    case FieldType::LongInteger: return {0x04, 4};
    case FieldType::Currency: return {0x05, 8};
    case FieldType::Single: return {0x06, 4};
    case FieldType::Double: return {0x07, 8};
    case FieldType::DateTime: return {0x08, 8};
    case FieldType::Text: return {0x0A, -1};
    case FieldType::OleObject: return {0x0B, -1};
    case FieldType::Memo: return {0x0C, -1};
    default: Fail(std::string("unsupported column type ") + FieldTypeName(type));
    }
}

struct ColumnLayout {
    JetColumn column;
    TypeInfo info;
    int fixedOffset = 0;
    int varNumber = 0;
};

struct TableLayout {
    std::string name;
    std::vector<ColumnLayout> columns;
    int fixedSize = 0;
    int varCount = 0;
};

TableLayout LayOut(const std::string& name, const std::vector<JetColumn>& columns)
{
    if (columns.empty() || columns.size() > 255)
        Fail("table '" + name + "' needs 1 to 255 columns");
    TableLayout layout;
    layout.name = name;
    for (const JetColumn& column : columns) {
        ColumnLayout placed{column, InfoOf(column.type)};
        if (placed.info.fixedSize >= 0) {
            placed.fixedOffset = layout.fixedSize;
            layout.fixedSize += placed.info.fixedSize;
        } else {
            placed.varNumber = layout.varCount++;
        }
        layout.columns.push_back(placed);
    }
    return layout;
}

Bytes FixedValue(const Variant& value, FieldType type)
{
    Bytes bytes;
    auto putFloat = [&](double number, bool single) {
        if (single) {
            const auto f = static_cast<float>(number);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &f, 4);
            Append32(bytes, bits);
        } else {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &number, 8);
            Append32(bytes, static_cast<std::uint32_t>(bits));
            Append32(bytes, static_cast<std::uint32_t>(bits >> 32));
        }
    };
    switch (type) {
    case FieldType::Byte: bytes.push_back(static_cast<unsigned char>(value.Integer())); break;
    case FieldType::Integer: Append16(bytes, static_cast<std::uint32_t>(value.Integer())); break;
    case FieldType::LongInteger: Append32(bytes, static_cast<std::uint32_t>(value.Integer())); break;
    case FieldType::Currency: {
        const auto scaled = static_cast<std::uint64_t>(std::llround(value.Float() * 10000.0));
        Append32(bytes, static_cast<std::uint32_t>(scaled));
        Append32(bytes, static_cast<std::uint32_t>(scaled >> 32));
        break;
    }
    case FieldType::Single: putFloat(value.Float(), true); break;
    case FieldType::Double: putFloat(value.Float(), false); break;
    case FieldType::DateTime: putFloat(value.DateTime().days, false); break;
    default: break;
    }
    return bytes;
}

class RowPages;
std::string LongValueField(const Bytes& value, RowPages& longValues);

// A row as Jet 4 stores it: column count, fixed columns, variable columns,
// end-of-data offset, variable offsets in reverse, their count, null mask.
// Long memo values go to long-value pages.
Bytes EncodeRow(const TableLayout& layout, const std::vector<Variant>& values, RowPages& longValues)
{
    if (values.size() != layout.columns.size())
        Fail("a row of table '" + layout.name + "' has the wrong number of values");
    const std::size_t count = layout.columns.size();
    Bytes row;
    Append16(row, static_cast<std::uint32_t>(count));
    row.resize(2 + static_cast<std::size_t>(layout.fixedSize), 0);
    Bytes nullMask((count + 7) / 8, 0);
    std::vector<std::uint32_t> varOffsets(static_cast<std::size_t>(layout.varCount));
    for (std::size_t i = 0; i < count; ++i) {
        const ColumnLayout& column = layout.columns[i];
        Variant value = values[i];
        if (column.column.type != FieldType::OleObject) {
            auto stored = ConvertForColumn(values[i], column.column.type);
            if (!stored)
                Fail("the value '" + VariantToText(values[i]) + "' does not fit " + layout.name + "."
                     + column.column.name);
            value = *stored;
        }
        const bool present = column.column.type == FieldType::Boolean ? value.Boolean() : !value.IsNull();
        if (present)
            nullMask[i / 8] |= static_cast<unsigned char>(1 << (i % 8));
        if (column.info.fixedSize > 0 && present) {
            const Bytes bytes = FixedValue(value, column.column.type);
            std::memcpy(&row[2 + static_cast<std::size_t>(column.fixedOffset)], bytes.data(), bytes.size());
        } else if (column.info.fixedSize < 0) {
            varOffsets[static_cast<std::size_t>(column.varNumber)] = static_cast<std::uint32_t>(row.size());
            if (!present)
                continue;
            if (column.column.type == FieldType::OleObject) {
                row.insert(row.end(), value.Text().begin(), value.Text().end());
                continue;
            }
            const Bytes text = Ucs2(value.Text());
            if (column.column.type == FieldType::Memo) {
                const std::string field = LongValueField(text, longValues);
                row.insert(row.end(), field.begin(), field.end());
            } else {
                Append(row, text);
            }
        }
    }
    if (layout.varCount > 0) {
        Append16(row, static_cast<std::uint32_t>(row.size())); // end of data
        for (auto offset = varOffsets.rbegin(); offset != varOffsets.rend(); ++offset)
            Append16(row, *offset);
        Append16(row, static_cast<std::uint32_t>(layout.varCount));
    }
    Append(row, nullMask);
    return row;
}

class FileBuilder {
public:
    std::uint32_t NewPage()
    {
        m_pages.emplace_back();
        m_pages.back().fill(0);
        return static_cast<std::uint32_t>(m_pages.size() - 1);
    }
    Page& operator[](std::uint32_t page) { return m_pages[page]; }
    std::size_t Count() const { return m_pages.size(); }
    void Write(const std::string& fileName) const
    {
        std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
        for (const Page& page : m_pages)
            file.write(reinterpret_cast<const char*>(page.data()), kPageSize);
        if (!file)
            Fail("cannot write '" + fileName + "'");
    }

private:
    std::vector<Page> m_pages;
};

// Data pages of one owner, filled with rows from the end of each page.
class RowPages {
public:
    RowPages(FileBuilder& file, std::uint32_t owner, std::uint32_t firstPage = 0)
        : m_file(file), m_owner(owner), m_page(firstPage)
    {
        if (firstPage)
            StartPage(firstPage);
    }

    // The row's pointer: page number times 256 plus row number.
    std::uint32_t Add(const Bytes& row)
    {
        if (row.size() > kPageSize - kDataPageHeader - 2)
            Fail("a row of " + std::to_string(row.size()) + " bytes does not fit a page");
        if (m_pages.empty() || m_rows == kMaxRowsPerPage
            || kDataPageHeader + 2 * (m_rows + 1) + row.size() > m_top)
            StartPage(m_file.NewPage());
        Page& page = m_file[m_page];
        m_top -= row.size();
        std::memcpy(&page[m_top], row.data(), row.size());
        Put16(&page[kDataPageHeader + 2 * m_rows], static_cast<std::uint32_t>(m_top));
        ++m_rows;
        Put16(&page[12], static_cast<std::uint32_t>(m_rows));
        Put16(&page[2], static_cast<std::uint32_t>(m_top - kDataPageHeader - 2 * m_rows));
        return m_page << 8 | static_cast<std::uint32_t>(m_rows - 1);
    }
    const std::vector<std::uint32_t>& Pages() const { return m_pages; }

private:
    void StartPage(std::uint32_t number)
    {
        m_page = number;
        m_pages.push_back(number);
        m_rows = 0;
        m_top = kPageSize;
        Page& page = m_file[number];
        page[0] = 0x01;
        page[1] = 0x01;
        Put32(&page[4], m_owner);
        Put16(&page[2], static_cast<std::uint32_t>(kPageSize - kDataPageHeader));
    }

    FileBuilder& m_file;
    std::uint32_t m_owner;
    std::uint32_t m_page;
    std::vector<std::uint32_t> m_pages;
    std::size_t m_rows = 0;
    std::size_t m_top = kPageSize;
};

// A type 0 usage map: the first page it covers, then one bit per page.
Bytes UsageMap(const std::vector<std::uint32_t>& pages)
{
    Bytes map{0};
    const std::uint32_t first = pages.empty() ? 0 : pages.front();
    Append32(map, first);
    std::size_t bits = 59 * 8; // Access's maps hold 64 bytes; this one grows when it must
    for (std::uint32_t page : pages)
        bits = std::max<std::size_t>(bits, page - first + 1);
    map.resize(5 + (bits + 7) / 8, 0);
    for (std::uint32_t page : pages)
        map[5 + (page - first) / 8] |= static_cast<unsigned char>(1 << ((page - first) % 8));
    return map;
}

// The table definition from offset 8 of its first page on; it continues on
// further pages after their own 8-byte headers.
Bytes TableDefinition(const TableLayout& layout, std::size_t rows, std::uint32_t usedMap, std::uint32_t freeMap,
                      bool system)
{
    Bytes block(63 - kTdefHeader, 0);
    auto at = [&](std::size_t offset) { return &block[offset - kTdefHeader]; };
    Put32(at(16), static_cast<std::uint32_t>(rows));
    *at(40) = system ? 0x53 : 0x4E;
    const auto count = static_cast<std::uint32_t>(layout.columns.size());
    Put16(at(41), count);
    Put16(at(43), static_cast<std::uint32_t>(layout.varCount));
    Put16(at(45), count);
    Put32(at(kUsedMapPointer), usedMap);
    Put32(at(kUsedMapPointer + 4), freeMap);
    for (std::uint32_t i = 0; i < count; ++i) {
        const ColumnLayout& column = layout.columns[i];
        Bytes entry(25, 0);
        entry[0] = column.info.code;
        Put16(&entry[5], i);
        Put16(&entry[7], static_cast<std::uint32_t>(column.varNumber));
        Put16(&entry[9], i);
        if (column.column.type == FieldType::Text || column.column.type == FieldType::Memo)
            Put16(&entry[11], 0x409); // General sort order
        entry[15] = static_cast<unsigned char>((column.info.fixedSize >= 0 ? 0x01 : 0x00)
                                               | (column.column.required ? 0x00 : 0x02));
        Put16(&entry[21], static_cast<std::uint32_t>(column.fixedOffset));
        const int size = column.column.type == FieldType::Text ? column.column.size * 2
                       : column.info.fixedSize > 0          ? column.info.fixedSize
                                                            : 0;
        Put16(&entry[23], static_cast<std::uint32_t>(size));
        Append(block, entry);
    }
    for (const ColumnLayout& column : layout.columns) {
        const Bytes name = Ucs2(column.column.name);
        Append16(block, static_cast<std::uint32_t>(name.size()));
        Append(block, name);
    }
    Append16(block, 0xFFFF); // no per-column usage maps follow
    Put32(&block[0], static_cast<std::uint32_t>(block.size() + kTdefHeader));
    return block;
}

std::size_t TdefPageCount(std::size_t blockSize)
{
    return (blockSize + kPageSize - kTdefHeader - 1) / (kPageSize - kTdefHeader);
}

void PlaceTableDefinition(FileBuilder& file, const std::vector<std::uint32_t>& pages, const Bytes& block)
{
    const std::size_t chunk = kPageSize - kTdefHeader;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        Page& page = file[pages[k]];
        page[0] = 0x02;
        page[1] = 0x01;
        Put32(&page[4], k + 1 < pages.size() ? pages[k + 1] : 0);
        const std::size_t begin = k * chunk;
        const std::size_t length = std::min(chunk, block.size() - begin);
        std::memcpy(&page[kTdefHeader], &block[begin], length);
        Put16(&page[2], static_cast<std::uint32_t>(chunk - length));
    }
}

// The LvProp value of a table: the DefaultValue and Required properties of
// its columns in the format that begins "MR2".
Bytes ColumnProperties(const std::vector<JetColumn>& columns)
{
    Bytes blob{'M', 'R', '2', 0};
    const std::string names[] = {"DefaultValue", "Required"};
    Bytes nameChunk;
    for (const std::string& name : names) {
        const Bytes text = Ucs2(name);
        Append16(nameChunk, static_cast<std::uint32_t>(text.size()));
        Append(nameChunk, text);
    }
    Append32(blob, static_cast<std::uint32_t>(nameChunk.size() + 6));
    Append16(blob, 0x0080);
    Append(blob, nameChunk);

    for (const JetColumn& column : columns) {
        Bytes block;
        const Bytes name = Ucs2(column.name);
        Append16(block, static_cast<std::uint32_t>(name.size()));
        Append(block, name);
        if (!column.defaultValue.empty()) {
            const Bytes value = Ucs2(column.defaultValue);
            Append16(block, static_cast<std::uint32_t>(8 + value.size()));
            block.push_back(0);    // not a DDL property
            block.push_back(0x0C); // memo text
            Append16(block, 0);    // DefaultValue
            Append16(block, static_cast<std::uint32_t>(value.size()));
            Append(block, value);
        }
        Append16(block, 9);
        block.push_back(0);
        block.push_back(0x01); // Yes/No
        Append16(block, 1);    // Required
        Append16(block, 1);
        block.push_back(column.required ? 1 : 0);

        const auto length = static_cast<std::uint32_t>(block.size() + 4);
        Append32(blob, length + 6);
        Append16(blob, 0x0001);
        Append32(blob, length);
        Append(blob, block);
    }
    return blob;
}

// A long value as a field holds it: inline when it fits the row, otherwise
// in a chain of rows on long-value pages, each beginning with the pointer to
// the next.
std::string LongValueField(const Bytes& value, RowPages& longValues)
{
    Bytes field;
    constexpr std::size_t inlineLimit = 2000;
    constexpr std::size_t chunk = 4000;
    if (value.size() <= inlineLimit) {
        Append32(field, static_cast<std::uint32_t>(value.size()) | 0x80000000u);
        field.resize(kMemoHeader, 0);
        Append(field, value);
    } else {
        std::uint32_t next = 0;
        const std::size_t chunks = (value.size() + chunk - 1) / chunk;
        for (std::size_t k = chunks; k-- > 0;) {
            Bytes row;
            Append32(row, next);
            const std::size_t begin = k * chunk;
            row.insert(row.end(), value.begin() + static_cast<std::ptrdiff_t>(begin),
                       value.begin() + static_cast<std::ptrdiff_t>(std::min(value.size(), begin + chunk)));
            next = longValues.Add(row);
        }
        Append32(field, static_cast<std::uint32_t>(value.size()));
        Append32(field, next);
        Append32(field, 0);
    }
    return std::string(field.begin(), field.end());
}

const unsigned char kHeaderKey[4] = {0xC7, 0xDA, 0x39, 0x6B};

void WriteHeaderPage(Page& page)
{
    page[0] = 0x00;
    page[1] = 0x01;
    const char signature[] = "Standard Jet DB";
    std::memcpy(&page[4], signature, sizeof signature);
    page[0x14] = 0x01; // Jet 4
    // The region from 0x18 is masked with RC4; these are its clear values.
    unsigned char region[128] = {};
    Put16(&region[0x3C - 0x18], 1252); // code page
    Put32(&region[0x3E - 0x18], 0);    // database key: pages are not encrypted
    Put16(&region[0x6E - 0x18], 0x409); // sort order: General
    Rc4(kHeaderKey, sizeof kHeaderKey, region, sizeof region);
    std::memcpy(&page[0x18], region, sizeof region);
}

} // namespace

std::vector<std::uint32_t> WriteJetDatabase(const std::string& fileName, const std::vector<JetTable>& tables)
{
    FileBuilder file;
    file.NewPage();                             // 0: header
    const std::uint32_t mapPage = file.NewPage(); // 1: usage maps
    if (file.NewPage() != kCatalogPage)
        Fail("the catalog must start on page 2");

    const TableLayout catalog = LayOut("MSysObjects", {
        {"Id", FieldType::LongInteger},   {"ParentId", FieldType::LongInteger},
        {"Name", FieldType::Text, 255},   {"Type", FieldType::Integer},
        {"DateCreate", FieldType::DateTime}, {"DateUpdate", FieldType::DateTime},
        {"Flags", FieldType::LongInteger}, {"LvProp", FieldType::OleObject, 0},
    });

    struct Placed {
        TableLayout layout;
        std::vector<std::uint32_t> tdefPages;
        RowPages rows;
        std::size_t rowCount;
    };
    std::vector<Placed> placed;
    placed.reserve(tables.size() + 1);
    RowPages longValues(file, kLongValueOwner);
    placed.push_back({catalog, {kCatalogPage}, RowPages(file, kCatalogPage), 0});
    for (const JetTable& table : tables) {
        TableLayout layout = LayOut(table.name, table.columns);
        std::vector<std::uint32_t> tdefPages;
        const std::size_t tdefSize = TableDefinition(layout, 0, 0, 0, false).size();
        for (std::size_t k = 0; k < TdefPageCount(tdefSize); ++k)
            tdefPages.push_back(file.NewPage());
        placed.push_back({layout, tdefPages, RowPages(file, tdefPages.front()), table.rows.size()});
        for (const auto& row : table.rows)
            placed.back().rows.Add(EncodeRow(placed.back().layout, row, longValues));
    }

    const double created = 38446.0;
    placed[0].rows.Add(EncodeRow(catalog, {Variant(static_cast<std::int64_t>(kCatalogPage)), Variant(0),
                                           Variant("MSysObjects"), Variant(1), Variant(DateTimeValue{created}),
                                           Variant(DateTimeValue{created}),
                                           Variant(static_cast<std::int64_t>(-2147483647 - 1)), Variant()},
                                 longValues));
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::string lvProp = LongValueField(ColumnProperties(tables[t].columns), longValues);
        placed[0].rows.Add(EncodeRow(
            catalog, {Variant(static_cast<std::int64_t>(placed[t + 1].tdefPages.front())), Variant(0),
                      Variant(tables[t].name), Variant(1), Variant(DateTimeValue{created}),
                      Variant(DateTimeValue{created}), Variant(0), Variant(lvProp)},
            longValues));
    }
    placed[0].rowCount = tables.size() + 1;

    // Page 1 holds the maps: first the one of the whole file, then a used and
    // a free-space map for each table.
    RowPages maps(file, 0, mapPage);
    std::vector<std::uint32_t> allPages;
    for (std::uint32_t page = 0; page < file.Count(); ++page)
        allPages.push_back(page);
    maps.Add(UsageMap(allPages));
    for (Placed& table : placed) {
        const std::uint32_t used = maps.Add(UsageMap(table.rows.Pages()));
        const std::uint32_t free = maps.Add(UsageMap({}));
        PlaceTableDefinition(file, table.tdefPages,
                             TableDefinition(table.layout, table.rowCount, used, free, &table == &placed[0]));
    }
    WriteHeaderPage(file[0]);
    file.Write(fileName);
    std::vector<std::uint32_t> definitions;
    for (std::size_t t = 1; t < placed.size(); ++t)
        definitions.push_back(placed[t].tdefPages.front());
    return definitions;
}

JetPageFormat ReadJetPageFormat(const unsigned char* file, std::size_t size)
{
    // Jet 3 masks 126 bytes of the header, the later versions 128.
    constexpr std::size_t masked = 0x18;
    if (size < masked + 128 || file[0] != 0)
        return {};
    const bool jet3 = file[0x14] == 0;
    unsigned char region[128];
    std::memcpy(region, file + masked, sizeof region);
    Rc4(kHeaderKey, sizeof kHeaderKey, region, jet3 ? 126 : 128);
    const unsigned char* key = region + (0x3E - masked);
    return {jet3 ? std::size_t{2048} : kPageSize, (key[0] | key[1] | key[2] | key[3]) == 0};
}

std::uint32_t GetLittleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

std::size_t UsedMapStart(const std::string& bytes, std::uint32_t definitionPage)
{
    // The definition points at the map's row by its page and row number.
    const std::uint32_t pointer = GetLittleEndian(bytes, definitionPage * kPageSize + kUsedMapPointer, 4);
    const std::size_t page = pointer >> 8;
    return page * kPageSize + GetLittleEndian(bytes, page * kPageSize + kDataPageHeader + 2 * (pointer & 0xFF), 2);
}
