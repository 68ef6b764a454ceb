#include "platform/database/MdbDatabase.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/SysUtils.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/MdbGuards.h"
#include "platform/database/MdbLibrary.h"
#include "platform/database/MdbReaderState.h"

#include <cstdio>
#include <cstring>

struct MdbDatabase::Handle {
    MdbHandle* mdb = nullptr;

    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

MdbDatabase::MdbDatabase(const std::string& fileName) : m_fileName(fileName), m_handle(std::make_unique<Handle>())
{
    if (!FileExists(fileName))
        throw EDatabaseError("Could not find file " + Quoted(fileName));
    std::uintmax_t size = 0;
    const std::string notValid = Quoted(fileName) + " is not a valid Access database";
    if (!FileSize(fileName, size) || size == 0)
        throw EDatabaseError(notValid + " (the file is empty)");
    m_fileSize = size;

    // The library takes a file it may not read for no database at all.
    if (const int error = ReadAccessError(fileName))
        throw EDatabaseError("Could not open file " + Quoted(fileName) + ": " + std::strerror(error));

    m_handle->mdb = mdb_open(NativeFileName(fileName).c_str(), MDB_NOFLAGS);
    if (!m_handle->mdb)
        throw EDatabaseError(notValid);
    // The library opens a file of any length; a database is whole pages.
    const auto pageSize = static_cast<std::uintmax_t>(m_handle->mdb->fmt->pg_size);
    if (size % pageSize != 0 || size < 3 * pageSize)
        throw EDatabaseError(notValid + " (the file is truncated)");
    // Read once per connection: reading the catalog again frees entries
    // that open tables still use.
    if (!CatalogIsSafeToRead(m_handle->mdb))
        throw EDatabaseError(notValid + " (its catalog is damaged)");
    if (!mdb_read_catalog(m_handle->mdb, MDB_ANY))
        throw EDatabaseError(notValid + " (its catalog cannot be read)");
    // A catalog cut short (pages missing or damaged) lists fewer objects
    // than its table definition counts.
    const unsigned catalogRows = m_handle->mdb->num_catalog;
    if (!mdb_read_pg(m_handle->mdb, 2)
        || static_cast<unsigned long>(mdb_get_int32(m_handle->mdb->pg_buf, m_handle->mdb->fmt->tab_num_rows_offset))
               > catalogRows)
        throw EDatabaseError(notValid + " (its catalog is damaged)");

    for (unsigned i = 0; i < m_handle->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_handle->mdb->catalog, i));
        if (mdb_is_user_table(entry) || entry->object_type == MDB_QUERY)
            m_tableNames.push_back(Utf8ToWindows1252(entry->object_name));
    }
}

MdbDatabase::~MdbDatabase() = default;

namespace {

// The catalog entry of a user table or query of that name.
MdbCatalogEntry* FindTable(MdbHandle* mdb, const std::string& tableName)
{
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* candidate = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if ((mdb_is_user_table(candidate) || candidate->object_type == MDB_QUERY)
            && Utf8ToWindows1252(candidate->object_name) == tableName)
            return candidate;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<MdbTableReader> MdbDatabase::OpenTable(const std::string& tableName, const std::vector<bool>& wanted)
{
    MdbCatalogEntry* entry = FindTable(m_handle->mdb, tableName);
    const std::string where = " in " + Quoted(m_fileName);
    if (!entry)
        throw EDatabaseError("Table " + Quoted(tableName) + " not found" + where);
    if (entry->object_type == MDB_QUERY)
        throw EDatabaseError(Quoted(tableName) + where + " is a query, which cannot be opened as a table");
    auto state = std::make_unique<MdbTableReader::State>(m_handle->mdb, mdb_read_table(entry));
    MdbTableDef* table = state->table.get();
    if (!table || !mdb_read_columns(table) || !HasUsageMap(*table))
        throw EDatabaseError("Table " + Quoted(tableName) + where + " cannot be read");
    state->damaged = "Table " + Quoted(tableName) + where + " is damaged";
    state->pageCount = m_fileSize / m_handle->mdb->fmt->pg_size;
    state->fileSize = m_fileSize;
    state->Bind(wanted);
    return std::unique_ptr<MdbTableReader>(new MdbTableReader(std::move(state)));
}
