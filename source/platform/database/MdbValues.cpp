#include "platform/database/MdbValues.h"

#include "platform/CodePage.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/MdbGuards.h"

#include <algorithm>
#include <cstring>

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

bool BoundAsText(FieldType type) { return type == FieldType::Decimal; }

namespace {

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

// A text or GUID as the library converts it.
std::string LibraryText(MdbHandle* mdb, const MdbColumn& column, int type)
{
    char* text = mdb_col_to_string(mdb, mdb->pg_buf, column.cur_value_start, type, column.cur_value_len);
    std::string result = Utf8ToWindows1252(text);
    g_free(text);
    return result;
}

} // namespace

ValueDamage CheckValue(MdbHandle* mdb, const MdbColumn& column, FieldType type)
{
    const int length = column.cur_value_len;
    if (type == FieldType::Boolean || type == FieldType::OleObject || length == 0)
        return ValueDamage::None;
    // The library checks only that a value ends inside its row.
    if (length < 0 || length < FixedSize(type))
        return ValueDamage::CutShort;
    if (type == FieldType::Memo && length >= MDB_MEMO_OVERHEAD
        && !LongValueChainEnds(mdb, mdb->pg_buf + column.cur_value_start))
        return ValueDamage::NeverEnds;
    return ValueDamage::None;
}

Variant DecodeValue(MdbHandle* mdb, const MdbColumn& column, FieldType type, std::string_view bound,
                    std::uintmax_t fileSize)
{
    const int length = column.cur_value_len;
    if (type == FieldType::Boolean)
        return length == 0; // for Yes/No the library leaves the null bit's inverse here
    if (length == 0 || type == FieldType::OleObject)
        return {}; // NULL (Jet keeps no empty text apart from NULL here)
    const unsigned char* bytes = mdb->pg_buf + column.cur_value_start;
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
    case FieldType::Binary: return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    case FieldType::Memo: return MemoText(mdb, column.cur_value_start, length, fileSize);
    case FieldType::Decimal: return ConvertForColumn(Variant(std::string(bound)), type).value_or(Variant());
    case FieldType::Guid: return LibraryText(mdb, column, MDB_REPID);
    default: return LibraryText(mdb, column, MDB_TEXT);
    }
}
