#pragma once
// The rows of one table of an Access file, read one at a time in the order
// of the table's pages, and each field's value made only when it is read.

#include "platform/database/TableData.h"
#include "platform/database/Variant.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// Where a row lies in the file: its data page and its number there.
struct RowLocation {
    std::uint32_t page = 0;
    unsigned row = 0;
};

// Readers of one file may be used in turns.
class MdbTableReader {
public:
    ~MdbTableReader();
    MdbTableReader(const MdbTableReader&) = delete;
    MdbTableReader& operator=(const MdbTableReader&) = delete;

    const std::vector<ColumnDefinition>& Columns() const;
    // Back to before the first row.
    void Rewind();
    // Moves to the next row; false after the last. Raises EDatabaseError for
    // a damaged row or page.
    bool Next();
    // Moves to the row at a location given before; Next goes on with the
    // row after it.
    void MoveTo(const RowLocation& location);
    // The value of a column of the current row; NULL for the columns not
    // read.
    Variant Value(std::size_t column);
    // Where the current row lies.
    RowLocation Location() const;
    // The first page of the table's definition, which owns its data pages.
    std::uint32_t DefinitionPage() const;

    // Whether a data page of the table may hold a text value equal to
    // `text` without regard to case, by the pages' bytes alone; a text that
    // no page holds is in no row. Leaves the reader before its first row.
    bool PagesMayHoldText(std::string_view text);

    // Next and MoveTo, with every value of the row into `values`.
    bool Next(std::vector<Variant>& values);
    void ReadAt(const RowLocation& location, std::vector<Variant>& values);

private:
    friend class MdbDatabase;
    struct State;
    explicit MdbTableReader(std::unique_ptr<State> state);
    void Values(std::vector<Variant>& values);
    std::unique_ptr<State> m_state;
};
