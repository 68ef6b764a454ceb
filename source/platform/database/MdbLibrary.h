#pragma once
// The mdbtools library as the database layer uses it; included only by the
// layer's own sources. CMake requires the version the layer was built and
// tested against (1.0.0): besides the library's calls, the layer relies on
// these fields and behaviours, which another version must be checked for.
//
// The handle (MdbHandle):
// - pg_buf holds the page that mdb_read_pg read last and cur_pg its number;
//   mdb_read_pg does not read a page again that cur_pg already names. Every
//   table of a handle shares this one buffer, so a reader puts its own page
//   back before it reads from it (MdbTableReader's RestorePage).
// - mdb_find_pg_row reads its page into alt_pg_buf and leaves pg_buf and
//   cur_pg as they were; so do the long-value reads built on it.
// - bind_size is the room of a bound buffer and of the texts the library
//   converts; fmt gives the page size and the row count's offset on a page.
//
// A table (MdbTableDef, one per reader):
// - usage_map and map_sz are the table's used-pages map as read from the
//   file, and entry->table_pg the first page of its definition, which owns
//   its data pages (page type MDB_PAGE_DATA, owner at offset 4).
// - mdb_read_row (table, row) reads row `row` of the page in pg_buf: it sets
//   each column's cur_value_start (offset in pg_buf) and cur_value_len (0 for
//   NULL, for Yes/No the inverse of its bit; negative in a damaged row),
//   fills the bound buffers, and returns 0 for a deleted or unreadable row.
// - The scan fields of mdb_fetch_row (cur_pg_num, cur_phys_pg, cur_row) are
//   not used for the table's rows: cur_phys_pg names the current row's page
//   only while the library walks the usage map, and one page ahead of it
//   once it falls back to reading every page. The reader keeps its own page
//   and row instead, which Next, Location and ReadAt use. mdb_fetch_row is
//   used only for the catalog, as mdb_read_catalog reads it.
// - mdb_map_find_next gives the map's next page after a page, 0 at its end,
//   and -1 when it cannot walk the map (a map type it does not know, a map
//   page past the end of the file).
//
// Texts: Jet4Text (MdbValues.h) gives what mdb_unicode2ascii and the
// library's UCS-2 to UTF-8 conversion give, turned into Windows-1252; the
// database tests compare the two for every character.

// mdbtools.h includes glib inside its extern "C" block, which glib's C++
// parts do not survive: glib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

// A number of `Count` bytes, the lowest first: one load where the machine
// keeps numbers so.
template <int Count>
std::uint64_t ReadLittleEndian(const unsigned char* bytes)
{
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, Count);
    } else {
        for (int i = Count - 1; i >= 0; --i)
            value = value << 8 | bytes[i];
    }
    return value;
}

inline std::string Quoted(const std::string& name) { return "'" + name + "'"; }

using TablePointer = std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)>;
