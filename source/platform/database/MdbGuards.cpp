#include "platform/database/MdbGuards.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

// The library follows the chain for as long as it goes on, so a chain
// that comes back to one of its rows would never end.
bool LongValueChainEnds(MdbHandle* mdb, const unsigned char* header)
{
    const auto flags = static_cast<std::uint32_t>(ReadLittleEndian<4>(header));
    if (flags & 0xC0000000u)
        return true; // inline or on a single page: no chain
    std::set<std::uint32_t> seen;
    for (auto row = static_cast<std::uint32_t>(ReadLittleEndian<4>(header + 4)); row != 0;) {
        if (!seen.insert(row).second)
            return false;
        void* page = nullptr;
        int start = 0;
        std::size_t length = 0;
        if (mdb_find_pg_row(mdb, static_cast<int>(row), &page, &start, &length) != 0 || length < 4)
            return true; // the library stops here
        row = static_cast<std::uint32_t>(ReadLittleEndian<4>(static_cast<unsigned char*>(page) + start));
    }
    return true;
}

bool HasUsageMap(const MdbTableDef& table) { return table.usage_map != nullptr && table.map_sz > 0; }

bool IsDataPageOf(const MdbHandle& mdb, const MdbTableDef& table)
{
    return mdb.pg_buf[0] == MDB_PAGE_DATA
           && static_cast<std::uint32_t>(ReadLittleEndian<4>(mdb.pg_buf + 4)) == table.entry->table_pg;
}

namespace {

std::uint32_t Get16(const unsigned char* bytes) { return static_cast<std::uint32_t>(ReadLittleEndian<2>(bytes)); }

// The bytes the library reads for a property value of that type.
std::size_t PropertyValueSize(int type)
{
    switch (type) {
    case MDB_BOOL:
    case MDB_BYTE: return 1;
    case MDB_INT: return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT: return 4;
    case MDB_DOUBLE:
    case MDB_DATETIME: return 8;
    case MDB_REPID: return 16;
    default: return 0;
    }
}

// One block of properties: its name, then values that refer to the names.
bool PropertyBlockIsSound(const unsigned char* block, std::size_t length, std::size_t names)
{
    if (length < 6 || Get16(block + 4) > length - 6)
        return false;
    std::vector<bool> named(names, false);
    for (std::size_t pos = 6 + Get16(block + 4); pos < length;) {
        if (length - pos < 8)
            return false;
        const std::size_t recordLength = Get16(block + pos);
        const int type = block[pos + 3];
        const std::size_t name = Get16(block + pos + 4);
        const std::size_t size = Get16(block + pos + 6);
        if (name >= names || pos + 8 + size > length)
            return true; // the library stops at such a value
        // For a name given twice the library loses the first value and the
        // second copy of the name.
        if (named[name])
            return false;
        named[name] = true;
        // Currency values are read from the page buffer, whatever the blob.
        if (type == MDB_MONEY && pos + 16 > MDB_PGSIZE)
            return false;
        if (recordLength == 0 || size < PropertyValueSize(type))
            return false;
        pos += recordLength;
    }
    return true;
}

// Whether the library can parse a table's property blob (its LvProp value):
// it follows the lengths in the blob without checking them against the blob
// or against each other.
bool PropertiesAreSound(const unsigned char* blob, std::size_t length)
{
    if (length < 4 || std::memchr(blob, 0, 4) == nullptr)
        return false;
    const char* format = reinterpret_cast<const char*>(blob);
    if (std::strcmp(format, "KKD") != 0 && std::strcmp(format, "MR2") != 0)
        return true; // the library skips a blob it does not know
    std::optional<std::size_t> names; // the library parses no value before the names
    for (std::size_t pos = 4; pos < length;) {
        if (length - pos < 6)
            return false;
        const auto recordLength = static_cast<std::size_t>(ReadLittleEndian<4>(blob + pos));
        if (recordLength < 6 || recordLength > length - pos)
            return false;
        const unsigned char* record = blob + pos + 6;
        const std::size_t recordSize = recordLength - 6;
        const std::uint32_t type = Get16(blob + pos + 4);
        if (type == 0x80) {
            names = 0;
            for (std::size_t at = 0; at < recordSize; ++*names) {
                if (recordSize - at < 2 || Get16(record + at) > recordSize - at - 2)
                    return false;
                at += 2 + Get16(record + at);
            }
        } else if (type <= 2 && names && !PropertyBlockIsSound(record, recordSize, *names)) {
            return false;
        }
        pos += recordLength;
    }
    return true;
}

} // namespace

// Reads the catalog table as mdb_read_catalog does.
bool CatalogIsSafeToRead(MdbHandle* mdb)
{
    MdbCatalogEntry catalog{};
    catalog.mdb = mdb;
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = 2;
    std::snprintf(catalog.object_name, sizeof catalog.object_name, "%s", "MSysObjects");
    TablePointer table(mdb_read_table(&catalog), mdb_free_tabledef);
    if (!table || !mdb_read_columns(table.get()))
        return true;
    std::vector<char> header(mdb->bind_size + 1, '\0');
    int length = 0;
    char name[] = "LvProp";
    const int number = mdb_bind_column_by_name(table.get(), name, header.data(), &length);
    if (number < 1)
        return true;
    if (!HasUsageMap(*table))
        return false;
    MdbColumn* properties = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, number - 1));
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        if (length == 0)
            continue;
        if (!LongValueChainEnds(mdb, reinterpret_cast<const unsigned char*>(header.data())))
            return false;
        std::size_t size = 0;
        void* blob = mdb_ole_read_full(mdb, properties, &size);
        const bool sound = !blob || PropertiesAreSound(static_cast<const unsigned char*>(blob), size);
        std::free(blob);
        if (!sound)
            return false;
    }
    return true;
}

