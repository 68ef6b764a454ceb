#include "platform/database/MdbValues.h"

#include "platform/CodePage.h"
#include "platform/TextCompare.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/MdbGuards.h"

#include <algorithm>
#include <cstring>
#include <string>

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
        stored = std::max(stored, std::min<std::uintmax_t>(ReadLittleEndian<4>(mdb->pg_buf + start) & 0x3FFFFFFF,
                                                           fileSize));
    const BindSizeScope room(mdb, std::max<std::size_t>(mdb->bind_size, 2 * stored + 1));
    char* text = mdb_col_to_string(mdb, mdb->pg_buf, start, MDB_MEMO, length);
    std::string result = Utf8ToWindows1252(text);
    g_free(text);
    return result;
}

// A text of a Jet 3 file, or a GUID, as the library converts it.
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
    case FieldType::Integer: return static_cast<std::int64_t>(static_cast<std::int16_t>(ReadLittleEndian<2>(bytes)));
    case FieldType::LongInteger:
        return static_cast<std::int64_t>(static_cast<std::int32_t>(ReadLittleEndian<4>(bytes)));
    case FieldType::Currency:
        return static_cast<double>(static_cast<std::int64_t>(ReadLittleEndian<8>(bytes))) / 10000.0;
    case FieldType::Single: {
        float value = 0;
        const auto bits = static_cast<std::uint32_t>(ReadLittleEndian<4>(bytes));
        std::memcpy(&value, &bits, sizeof value);
        const Variant stored(static_cast<double>(value));
        return ConvertForColumn(stored, FieldType::Single).value_or(stored);
    }
    case FieldType::Double:
    case FieldType::DateTime: {
        // Dates are decoded here: the library's own date text depends on the
        // locale and has two-digit years.
        double value = 0;
        const std::uint64_t bits = ReadLittleEndian<8>(bytes);
        std::memcpy(&value, &bits, sizeof value);
        return type == FieldType::Double ? Variant(value) : Variant(DateTimeValue{value});
    }
    case FieldType::Binary: return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    case FieldType::Memo: return MemoText(mdb, column.cur_value_start, length, fileSize);
    case FieldType::Decimal: return ConvertForColumn(Variant(std::string(bound)), type).value_or(Variant());
    case FieldType::Guid: return LibraryText(mdb, column, MDB_REPID);
    default:
        if (mdb->f->jet_version == MDB_VER_JET3)
            return LibraryText(mdb, column, MDB_TEXT);
        return Jet4Text(bytes, static_cast<std::size_t>(length));
    }
}

std::string Jet4Text(const unsigned char* bytes, std::size_t length)
{
    std::string text;
    text.reserve(length / 2);
    // False at the NUL that ends the text.
    auto put = [&text](std::uint32_t unit) {
        if (unit == 0)
            return false;
        text += unit >= 0xD800 && unit < 0xE000 ? '?' : CodePointToWindows1252(unit);
        return true;
    };
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        // A zero byte switches between one and two bytes a character.
        bool compressed = true;
        for (std::size_t i = 2; i < length;) {
            if (bytes[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                if (!put(bytes[i++]))
                    break;
            } else if (length - i >= 2) {
                if (!put(bytes[i] | static_cast<std::uint32_t>(bytes[i + 1]) << 8))
                    break;
                i += 2;
            } else {
                break;
            }
        }
        return text;
    }
    for (std::size_t i = 0; i + 1 < length; i += 2)
        if (!put(bytes[i] | static_cast<std::uint32_t>(bytes[i + 1]) << 8))
            break;
    return text;
}

namespace {

// How the characters of a text follow one another on a page: next to each
// other (one byte a character), with one zero byte between them (two bytes a
// character, the high one zero), or with any number of zero bytes (Jet 4's
// compressed texts, where a zero byte switches between one and two bytes a
// character).
enum class Gap { None, One, Any };

bool TextFollows(const unsigned char* at, const unsigned char* end, std::string_view folded, Gap gap)
{
    for (char c : folded) {
        if (gap == Gap::One && (at == end || *at++ != 0))
            return false;
        while (gap == Gap::Any && at < end && *at == 0)
            ++at;
        if (at == end || FoldCase(static_cast<char>(*at)) != c)
            return false;
        ++at;
    }
    return true;
}

// Whether a compressed text begins before `at`: its mark FF FE, then
// perhaps zero bytes.
bool CompressedBefore(const unsigned char* begin, const unsigned char* at)
{
    while (at > begin && at[-1] == 0)
        --at;
    return at - begin >= 2 && at[-2] == 0xFF && at[-1] == 0xFE;
}

} // namespace

bool BytesMayHoldText(const unsigned char* bytes, std::size_t size, std::string_view text)
{
    std::string folded;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == 0)
            return true;
        folded += FoldCase(c);
    }
    if (folded.empty())
        return true;
    const unsigned char* end = bytes + size;
    const std::string_view rest = std::string_view(folded).substr(1);
    const char first = folded[0];
    const char other = static_cast<char>(first >= 'A' && first <= 'Z' ? first + 0x20 : first);
    for (char start : {first, other}) {
        for (auto* at = static_cast<const unsigned char*>(std::memchr(bytes, start, size)); at;
             at = static_cast<const unsigned char*>(std::memchr(at + 1, start, static_cast<std::size_t>(end - at - 1))))
            if (TextFollows(at + 1, end, rest, Gap::None) || TextFollows(at + 1, end, rest, Gap::One)
                || (CompressedBefore(bytes, at) && TextFollows(at + 1, end, rest, Gap::Any)))
                return true;
        if (other == first)
            break;
    }
    return false;
}
