#pragma once
// Value decoding: a column's type, and the value of a field of the row the
// library has just read, made from the page buffer (numbers, dates, Jet 4
// texts, and memos through the library's long-value reads) or by the
// library's own text conversion (Jet 3 texts, GUIDs, decimals).

#include "platform/database/MdbLibrary.h"
#include "platform/database/TableData.h"
#include "platform/database/Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

FieldType FieldTypeOf(int columnType);

// Whether the library must turn a column's values into text while it reads
// the row, in a buffer bound to the column: only it knows a decimal's scale.
bool BoundAsText(FieldType type);

// What is wrong with a field of the row just read, as the library leaves
// it: nothing, a value that does not lie inside its row, or a memo whose
// chain of long-value rows never ends.
enum class ValueDamage { None, CutShort, NeverEnds };
ValueDamage CheckValue(MdbHandle* mdb, const MdbColumn& column, FieldType type);

// The value of a field that CheckValue found sound, while its row's page is
// in the page buffer; `bound` is the text of a column BoundAsText.
Variant DecodeValue(MdbHandle* mdb, const MdbColumn& column, FieldType type, std::string_view bound,
                    std::uintmax_t fileSize);

// A Jet 4 text of `length` stored bytes as the library turns it into text,
// in Windows-1252 without the library's round trip through UTF-8: a
// compressed text (marked FF FE) expanded, each UCS-2 character in its
// Windows-1252 form or "?", a surrogate (which the library's converter
// refuses) "?", an odd last byte dropped, and the text ending at a NUL.
std::string Jet4Text(const unsigned char* bytes, std::size_t length);

// Whether bytes of a page may hold a text value equal to `text` without
// regard to case, in either of the ways Jet stores a text: two bytes a
// character, or one byte a character where zero bytes switch between the
// two. Only an ASCII text is looked for; any other may be anywhere.
bool BytesMayHoldText(const unsigned char* bytes, std::size_t size, std::string_view text);
