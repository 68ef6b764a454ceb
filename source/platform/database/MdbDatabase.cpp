#include "platform/database/MdbDatabase.h"

#include "platform/CodePage.h"
#include "platform/SysUtils.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/TextCompare.h"

// mdbtools.h includes glib inside its extern "C" block, which glib's C++
// parts do not survive: glib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

namespace {

std::uint64_t ReadLittleEndian(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

FieldType FieldTypeOf(int columnType)
{
    switch (columnType) {
    case MDB_BOOL: return FieldType::Boolean;
    case MDB_BYTE: return FieldType::Byte;
    case MDB_INT: return FieldType::Integer;
    case MDB_LONGINT: return FieldType::LongInteger;
    case MDB_MONEY: return FieldType::Currency;
    case MDB_FLOAT: return FieldType::Single;
    case MDB_DOUBLE: return FieldType::Double;
    case MDB_DATETIME: return FieldType::DateTime;
    case MDB_TEXT: return FieldType::Text;
    case MDB_MEMO: return FieldType::Memo;
    case MDB_BINARY: return FieldType::Binary;
    case MDB_REPID: return FieldType::Guid;
    case MDB_NUMERIC: return FieldType::Decimal;
    default: return FieldType::OleObject;
    }
}

// Columns whose value the library turns into text for us while it reads the
// row; the fixed-size numbers are decoded from the row bytes, which is exact
// and faster. Memo values are turned into text after their long-value chain
// has been checked.
bool ReadsAsText(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Guid || type == FieldType::Decimal;
}

// The bytes of a fixed-size value; 0 for the other types.
int FixedSize(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    case FieldType::LongInteger:
    case FieldType::Single: return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::DateTime: return 8;
    default: return 0;
    }
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

using TablePointer = std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)>;

// The library reads a table's rows through its usage map without checking
// that the map was found.
bool HasUsageMap(const MdbTableDef& table) { return table.usage_map != nullptr && table.map_sz > 0; }

// Whether the chain of long-value rows behind a memo or OLE field header
// ends. The library follows the chain for as long as it goes on, so a chain
// that comes back to one of its rows would never end.
bool LongValueChainEnds(MdbHandle* mdb, const unsigned char* header)
{
    const auto flags = static_cast<std::uint32_t>(ReadLittleEndian(header, 4));
    if (flags & 0xC0000000u)
        return true; // inline or on a single page: no chain
    std::set<std::uint32_t> seen;
    for (auto row = static_cast<std::uint32_t>(ReadLittleEndian(header + 4, 4)); row != 0;) {
        if (!seen.insert(row).second)
            return false;
        void* page = nullptr;
        int start = 0;
        std::size_t length = 0;
        if (mdb_find_pg_row(mdb, static_cast<int>(row), &page, &start, &length) != 0 || length < 4)
            return true; // the library stops here
        row = static_cast<std::uint32_t>(ReadLittleEndian(static_cast<unsigned char*>(page) + start, 4));
    }
    return true;
}

// Sets the library's bind size for as long as it lives: the library turns a
// memo into text in a buffer of that many bytes and cuts what does not fit,
// while the bound text columns were given buffers of the size before.
class BindSizeScope {
public:
    BindSizeScope(MdbHandle* mdb, std::size_t size) : m_mdb(mdb), m_previous(mdb->bind_size)
    {
        mdb_set_bind_size(mdb, size);
    }
    ~BindSizeScope() { mdb_set_bind_size(m_mdb, m_previous); }
    BindSizeScope(const BindSizeScope&) = delete;
    BindSizeScope& operator=(const BindSizeScope&) = delete;

private:
    MdbHandle* m_mdb;
    std::size_t m_previous;
};

// The whole text of a memo field of `length` bytes at `start` of the page
// buffer, whose chain has been checked.
std::string MemoText(MdbHandle* mdb, int start, int length, std::uintmax_t fileSize)
{
    // The stored bytes: the field's own, one long-value row of a page, or
    // the length its header gives, which cannot exceed the file. The text
    // takes at most two bytes in UTF-8 for each of them.
    std::uintmax_t stored = std::max<std::uintmax_t>(length, mdb->fmt->pg_size);
    if (length >= MDB_MEMO_OVERHEAD)
        stored = std::max(stored, std::min<std::uintmax_t>(ReadLittleEndian(mdb->pg_buf + start, 4) & 0x3FFFFFFF,
                                                           fileSize));
    const BindSizeScope room(mdb, std::max<std::size_t>(mdb->bind_size, 2 * stored + 1));
    char* text = mdb_col_to_string(mdb, mdb->pg_buf, start, MDB_MEMO, length);
    std::string result = Utf8ToWindows1252(text);
    g_free(text);
    return result;
}

std::uint32_t Get16(const unsigned char* bytes) { return static_cast<std::uint32_t>(ReadLittleEndian(bytes, 2)); }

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
        const auto recordLength = static_cast<std::size_t>(ReadLittleEndian(blob + pos, 4));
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

// Whether mdb_read_catalog can read the catalog without reading past a
// buffer or running for ever. It reads the catalog table the same way and
// checks what the library would use unchecked: the table's usage map, and
// each object's property blob with the long-value chain that holds it. Where
// the library gives up cleanly by itself, so does this.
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

} // namespace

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
    std::error_code error;
    const auto size = std::filesystem::file_size(NativeFileName(fileName), error);
    const std::string notValid = Quoted(fileName) + " is not a valid Access database";
    if (error || size == 0)
        throw EDatabaseError(notValid + " (the file is empty)");
    m_fileSize = size;

    // The library takes a file it may not read for no database at all.
    if (FILE* file = std::fopen(NativeFileName(fileName).c_str(), "rb"))
        std::fclose(file);
    else
        throw EDatabaseError("Could not open file " + Quoted(fileName) + ": " + std::strerror(errno));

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

struct MdbTableReader::State {
    State(MdbHandle* mdb, MdbTableDef* table);
    // Reads the columns' definitions and binds the text columns to be read
    // (every column when `wanted` is empty).
    void Bind(const std::vector<bool>& wanted);
    void Decode(std::vector<Variant>& row);
    Variant Value(unsigned column);
    // Reads the table's next data page after the current one into the
    // library's page buffer; false after the last.
    bool NextPage();
    bool IsOwnDataPage() const;
    void RestorePage();

    MdbHandle* mdb;
    TablePointer table;
    std::vector<ColumnDefinition> definitions;
    std::vector<MdbColumn*> columns;
    std::vector<bool> read;
    std::vector<std::vector<char>> buffers;
    std::vector<int> lengths;
    std::string damaged; // the start of the message for damage
    std::uintmax_t pageCount = 0;
    std::uintmax_t fileSize = 0;
    // Where the scan stands: the data page it read last (0 before the first),
    // the rows that page holds, the number of the row to read next on it.
    std::uint32_t page = 0;
    unsigned pageRows = 0;
    unsigned nextRow = 0;
    RowLocation current; // of the row read last
    // The usage map cannot be walked: every page of the file is looked at.
    bool everyPage = false;
    bool ended = false;
};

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

TableData MdbDatabase::ReadTable(const std::string& tableName)
{
    const auto reader = OpenTable(tableName);
    TableData data;
    data.name = tableName;
    data.columns = reader->Columns();
    for (std::vector<Variant> row; reader->Next(row);)
        data.rows.push_back(row);
    return data;
}

MdbTableReader::State::State(MdbHandle* mdb_, MdbTableDef* table_) : mdb(mdb_), table(table_, mdb_free_tabledef) {}

void MdbTableReader::State::Bind(const std::vector<bool>& wanted)
{
    const unsigned count = table->num_cols;
    columns.resize(count);
    read.assign(count, false);
    buffers.resize(count);
    lengths.assign(count, 0);
    for (unsigned i = 0; i < count; ++i) {
        MdbColumn* column = columns[i] = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        ColumnDefinition definition;
        definition.name = Utf8ToWindows1252(column->name);
        definition.type = FieldTypeOf(column->col_type);
        if (definition.type == FieldType::Text)
            definition.size = mdb->f->jet_version == MDB_VER_JET3 ? column->col_size : column->col_size / 2;
        definition.autoNumber = column->is_long_auto != 0;
        if (const char* required = mdb_col_get_prop(column, "Required"))
            definition.required = std::strcmp(required, "yes") == 0;
        if (const char* expression = mdb_col_get_prop(column, "DefaultValue"))
            definition.defaultValue = ParseDefaultValue(Utf8ToWindows1252(expression));
        read[i] = wanted.empty() || (i < wanted.size() && wanted[i]);
        if (read[i] && ReadsAsText(definition.type)) {
            // The library writes up to bind_size bytes into a bound buffer.
            buffers[i].assign(mdb->bind_size + 1, '\0');
            mdb_bind_column(table.get(), static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
        }
        definitions.push_back(std::move(definition));
    }
}

// The values of the row the library has just read, from the page buffer and
// the bound buffers.
void MdbTableReader::State::Decode(std::vector<Variant>& row)
{
    const unsigned count = table->num_cols;
    row.clear();
    for (unsigned i = 0; i < count; ++i)
        row.push_back(read[i] ? Value(i) : Variant());
}

Variant MdbTableReader::State::Value(unsigned i)
{
    const MdbColumn* column = columns[i];
    const FieldType type = definitions[i].type;
    const int length = column->cur_value_len;
    if (type == FieldType::Boolean)
        return column->cur_value_len == 0; // for Yes/No the library leaves the null bit's inverse here
    if (length == 0 || type == FieldType::OleObject)
        return {}; // NULL (Jet keeps no empty text apart from NULL here)
    // The library checks only that a value ends inside its row.
    if (length < 0 || length < FixedSize(type))
        throw EDatabaseError(damaged + ": a value of column " + Quoted(definitions[i].name) + " is cut short");
    // Only now that the value is known to lie inside its row.
    const unsigned char* bytes = mdb->pg_buf + column->cur_value_start;
    switch (type) {
    case FieldType::Byte: return static_cast<std::int64_t>(bytes[0]);
    case FieldType::Integer: return static_cast<std::int64_t>(static_cast<std::int16_t>(ReadLittleEndian(bytes, 2)));
    case FieldType::LongInteger:
        return static_cast<std::int64_t>(static_cast<std::int32_t>(ReadLittleEndian(bytes, 4)));
    case FieldType::Currency:
        return static_cast<double>(static_cast<std::int64_t>(ReadLittleEndian(bytes, 8))) / 10000.0;
    case FieldType::Single: {
        float value = 0;
        const auto bits = static_cast<std::uint32_t>(ReadLittleEndian(bytes, 4));
        std::memcpy(&value, &bits, sizeof value);
        const Variant stored(static_cast<double>(value));
        return ConvertForColumn(stored, FieldType::Single).value_or(stored);
    }
    case FieldType::Double:
    case FieldType::DateTime: {
        // Dates are decoded here: the library's own date text depends on the
        // locale and has two-digit years.
        double value = 0;
        const std::uint64_t bits = ReadLittleEndian(bytes, 8);
        std::memcpy(&value, &bits, sizeof value);
        return type == FieldType::Double ? Variant(value) : Variant(DateTimeValue{value});
    }
    case FieldType::Binary: return std::string(reinterpret_cast<const char*>(bytes), length);
    case FieldType::Memo:
        if (length >= MDB_MEMO_OVERHEAD && !LongValueChainEnds(mdb, bytes))
            throw EDatabaseError(damaged + ": a value of column " + Quoted(definitions[i].name) + " never ends");
        return MemoText(mdb, column->cur_value_start, length, fileSize);
    case FieldType::Decimal:
        return ConvertForColumn(Variant(std::string(buffers[i].data(), lengths[i])), type).value_or(Variant());
    default: return Utf8ToWindows1252(std::string_view(buffers[i].data(), lengths[i]));
    }
}

// Whether the page in the library's buffer holds rows of this table.
bool MdbTableReader::State::IsOwnDataPage() const
{
    return mdb->pg_buf[0] == MDB_PAGE_DATA
           && static_cast<std::uint32_t>(mdb_get_int32(mdb->pg_buf, 4)) == table->entry->table_pg;
}

// The pages come from the table's usage map, as the library's own scan finds
// them; the scan is not left to the library, which loses track of its page
// when it cannot walk the map. Like the library, the scan passes over a page
// the map names that holds no rows of this table, and when the map's type is
// unknown or the map names map pages it cannot read, it looks at every page.
bool MdbTableReader::State::NextPage()
{
    for (;;) {
        std::uint32_t next = page + 1;
        if (!everyPage) {
            const gint32 found = mdb_map_find_next(mdb, table->usage_map, table->map_sz, page);
            if (found < 0) {
                everyPage = true;
                continue;
            }
            // A map's pages ascend; anything else ends it.
            if (found == 0 || static_cast<std::uint32_t>(found) <= page)
                return false;
            next = static_cast<std::uint32_t>(found);
            // The table is damaged when its map names a page the file lacks.
            if (next >= pageCount)
                throw EDatabaseError(damaged + ": its page " + IntToStr(next) + " cannot be read");
        } else if (next >= pageCount) {
            return false;
        }
        page = next;
        if (mdb_read_pg(mdb, page) != mdb->fmt->pg_size)
            throw EDatabaseError(damaged + ": its page " + IntToStr(page) + " cannot be read");
        if (IsOwnDataPage()) {
            pageRows = static_cast<unsigned>(mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset));
            nextRow = 0;
            return true;
        }
    }
}

// Cursors on one file share the library's page buffer, from which it reads
// the rows of the current page: another reader may have read a page since.
void MdbTableReader::State::RestorePage()
{
    if (page != 0 && mdb->cur_pg != page && mdb_read_pg(mdb, page) != mdb->fmt->pg_size)
        throw EDatabaseError(damaged + ": its page " + IntToStr(page) + " cannot be read");
}

MdbTableReader::MdbTableReader(std::unique_ptr<State> state) : m_state(std::move(state)) {}

MdbTableReader::~MdbTableReader() = default;

const std::vector<ColumnDefinition>& MdbTableReader::Columns() const { return m_state->definitions; }

void MdbTableReader::Rewind()
{
    State& state = *m_state;
    state.page = 0;
    state.pageRows = 0;
    state.nextRow = 0;
    state.everyPage = false;
    state.ended = false;
}

bool MdbTableReader::Next(std::vector<Variant>& values)
{
    State& state = *m_state;
    if (state.ended)
        return false;
    for (;;) {
        if (state.page != 0 && state.nextRow < state.pageRows) {
            state.RestorePage();
        } else if (!state.NextPage()) {
            // The row count of a table's definition may be left stale by an
            // unclean close, as Jet reads the rows from the pages.
            state.ended = true;
            return false;
        }
        const unsigned row = state.nextRow++;
        if (mdb_read_row(state.table.get(), row)) {
            state.current = {state.page, row};
            state.Decode(values);
            return true;
        }
    }
}

RowLocation MdbTableReader::Location() const { return m_state->current; }

void MdbTableReader::ReadAt(const RowLocation& location, std::vector<Variant>& values)
{
    State& state = *m_state;
    if (location.page == 0 || location.page >= state.pageCount
        || mdb_read_pg(state.mdb, location.page) != state.mdb->fmt->pg_size)
        throw EDatabaseError(state.damaged + ": its page " + IntToStr(location.page) + " cannot be read");
    if (!state.IsOwnDataPage() || !mdb_read_row(state.table.get(), location.row))
        throw EDatabaseError(state.damaged + ": a row on its page " + IntToStr(location.page) + " cannot be read");
    state.page = location.page;
    state.pageRows = static_cast<unsigned>(mdb_get_int16(state.mdb->pg_buf, state.mdb->fmt->row_count_offset));
    state.nextRow = location.row + 1;
    state.current = location;
    state.ended = false;
    state.Decode(values);
}
