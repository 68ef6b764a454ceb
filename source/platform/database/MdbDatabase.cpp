#include "platform/database/MdbDatabase.h"

#include "platform/CodePage.h"
#include "platform/SysUtils.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/TextCompare.h"

// mdbtools.h includes glib inside its extern "C" block, which glib's C++
// parts do not survive: glib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <cstring>
#include <filesystem>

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

// Columns whose value the library turns into text for us; the fixed-size
// numbers are decoded from the row bytes, which is exact and faster.
bool ReadsAsText(FieldType type)
{
    return type == FieldType::Text || type == FieldType::Memo || type == FieldType::Guid
        || type == FieldType::Decimal;
}

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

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

    m_handle->mdb = mdb_open(NativeFileName(fileName).c_str(), MDB_NOFLAGS);
    if (!m_handle->mdb)
        throw EDatabaseError(notValid);
    // The library opens a file of any length; a database is whole pages.
    const auto pageSize = static_cast<std::uintmax_t>(m_handle->mdb->fmt->pg_size);
    if (size % pageSize != 0 || size < 3 * pageSize)
        throw EDatabaseError(notValid + " (the file is truncated)");
    // Read once per connection: reading the catalog again frees entries
    // that open tables still use.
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

TableData MdbDatabase::ReadTable(const std::string& tableName)
{
    MdbHandle* mdb = m_handle->mdb;
    MdbCatalogEntry* entry = nullptr;
    for (unsigned i = 0; i < mdb->num_catalog && !entry; ++i) {
        auto* candidate = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if ((mdb_is_user_table(candidate) || candidate->object_type == MDB_QUERY)
            && Utf8ToWindows1252(candidate->object_name) == tableName)
            entry = candidate;
    }
    const std::string where = " in " + Quoted(m_fileName);
    if (!entry)
        throw EDatabaseError("Table " + Quoted(tableName) + " not found" + where);
    if (entry->object_type == MDB_QUERY)
        throw EDatabaseError(Quoted(tableName) + where + " is a query, which cannot be opened as a table");

    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> table(mdb_read_table(entry), mdb_free_tabledef);
    if (!table || !mdb_read_columns(table.get()))
        throw EDatabaseError("Table " + Quoted(tableName) + where + " cannot be read");

    TableData data;
    data.name = tableName;
    const unsigned count = table->num_cols;
    std::vector<MdbColumn*> columns(count);
    std::vector<std::vector<char>> buffers(count);
    std::vector<int> lengths(count, 0);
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
        data.columns.push_back(std::move(definition));
        if (ReadsAsText(data.columns.back().type)) {
            // The library writes up to bind_size bytes into a bound buffer.
            buffers[i].assign(mdb->bind_size + 1, '\0');
            mdb_bind_column(table.get(), static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
        }
    }

    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        std::vector<Variant> row(count);
        for (unsigned i = 0; i < count; ++i) {
            const MdbColumn* column = columns[i];
            const FieldType type = data.columns[i].type;
            const unsigned char* bytes = mdb->pg_buf + column->cur_value_start;
            const int length = column->cur_value_len;
            if (type == FieldType::Boolean) {
                // For Yes/No the library leaves the null bit's inverse here.
                row[i] = column->cur_value_len == 0;
                continue;
            }
            if (length == 0 || type == FieldType::OleObject)
                continue; // NULL (Jet keeps no empty text apart from NULL here)
            switch (type) {
            case FieldType::Byte: row[i] = static_cast<std::int64_t>(bytes[0]); break;
            case FieldType::Integer:
                row[i] = static_cast<std::int64_t>(static_cast<std::int16_t>(ReadLittleEndian(bytes, 2)));
                break;
            case FieldType::LongInteger:
                row[i] = static_cast<std::int64_t>(static_cast<std::int32_t>(ReadLittleEndian(bytes, 4)));
                break;
            case FieldType::Currency:
                row[i] = static_cast<double>(static_cast<std::int64_t>(ReadLittleEndian(bytes, 8))) / 10000.0;
                break;
            case FieldType::Single: {
                float value = 0;
                const auto bits = static_cast<std::uint32_t>(ReadLittleEndian(bytes, 4));
                std::memcpy(&value, &bits, sizeof value);
                row[i] = *ConvertForColumn(Variant(static_cast<double>(value)), FieldType::Single);
                break;
            }
            case FieldType::Double:
            case FieldType::DateTime: {
                // Dates are decoded here: the library's own date text depends
                // on the locale and has two-digit years.
                double value = 0;
                const std::uint64_t bits = ReadLittleEndian(bytes, 8);
                std::memcpy(&value, &bits, sizeof value);
                row[i] = type == FieldType::Double ? Variant(value) : Variant(DateTimeValue{value});
                break;
            }
            case FieldType::Binary: row[i] = std::string(reinterpret_cast<const char*>(bytes), length); break;
            case FieldType::Decimal: {
                auto number = ConvertForColumn(Variant(std::string(buffers[i].data(), lengths[i])), type);
                if (number)
                    row[i] = *number;
                break;
            }
            default:
                row[i] = Utf8ToWindows1252(std::string_view(buffers[i].data(), lengths[i]));
                break;
            }
        }
        data.rows.push_back(std::move(row));
    }
    if (data.rows.size() < table->num_rows)
        throw EDatabaseError("Table " + Quoted(tableName) + where + " is damaged: "
                             + IntToStr(static_cast<std::int64_t>(data.rows.size())) + " of its "
                             + IntToStr(table->num_rows) + " rows can be read");
    return data;
}
