#include "platform/database/MdbTableReader.h"

#include "platform/CodePage.h"
#include "platform/SysUtils.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/MdbGuards.h"
#include "platform/database/MdbReaderState.h"
#include "platform/database/MdbValues.h"

#include <cstring>
#include <string_view>

MdbTableReader::State::State(MdbHandle* mdb_, MdbTableDef* table_) : mdb(mdb_), table(table_, mdb_free_tabledef) {}

void MdbTableReader::State::Bind(const std::vector<bool>& wanted)
{
    const unsigned count = table->num_cols;
    columns.resize(count);
    read.assign(count, 0);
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
        types.push_back(definition.type);
        if (read[i])
            readList.push_back(i);
        if (read[i] && BoundAsText(definition.type)) {
            // The library writes up to bind_size bytes into a bound buffer.
            buffers[i].assign(mdb->bind_size + 1, '\0');
            mdb_bind_column(table.get(), static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
        }
        definitions.push_back(std::move(definition));
    }
}

unsigned MdbTableReader::State::PageRows() const
{
    return static_cast<unsigned>(mdb_get_int16(mdb->pg_buf, mdb->fmt->row_count_offset));
}

// The pages come from the table's usage map, as the library's own scan finds
// them; the scan is not left to the library, which loses track of its page
// when it cannot walk the map. Like the library, the scan passes over a page
// the map names that holds no rows of this table, and when it cannot walk
// the map it looks at every page.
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
        } else if (next >= pageCount) {
            return false;
        }
        // The table is damaged when its map names a page the file lacks.
        ReadPage(next);
        page = next;
        if (IsDataPageOf(*mdb, *table)) {
            pageRows = PageRows();
            nextRow = 0;
            return true;
        }
    }
}

// The values themselves are made only when they are read; what the library
// would read of them unchecked is checked here, for every column read.
bool MdbTableReader::State::ReadRow(unsigned row)
{
    if (!mdb_read_row(table.get(), row))
        return false;
    current = {page, row};
    for (const unsigned i : readList) {
        switch (CheckValue(mdb, *columns[i], types[i])) {
        case ValueDamage::None: break;
        case ValueDamage::CutShort:
            throw EDatabaseError(damaged + ": a value of column " + Quoted(definitions[i].name) + " is cut short");
        case ValueDamage::NeverEnds:
            throw EDatabaseError(damaged + ": a value of column " + Quoted(definitions[i].name) + " never ends");
        }
    }
    return true;
}

void MdbTableReader::State::ReadPage(std::uint32_t number)
{
    if (number == 0 || number >= pageCount || mdb_read_pg(mdb, number) != mdb->fmt->pg_size)
        throw EDatabaseError(damaged + ": its page " + IntToStr(number) + " cannot be read");
}

void MdbTableReader::State::RestorePage(std::uint32_t number)
{
    if (number != 0 && mdb->cur_pg != number)
        ReadPage(number);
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
    state.current = {};
    state.everyPage = false;
    state.ended = false;
}

bool MdbTableReader::Next()
{
    State& state = *m_state;
    if (state.ended)
        return false;
    for (;;) {
        if (state.page != 0 && state.nextRow < state.pageRows) {
            state.RestorePage(state.page);
        } else if (!state.NextPage()) {
            // The row count of a table's definition may be left stale by an
            // unclean close, as Jet reads the rows from the pages.
            state.ended = true;
            return false;
        }
        if (state.ReadRow(state.nextRow++))
            return true;
    }
}

void MdbTableReader::MoveTo(const RowLocation& location)
{
    State& state = *m_state;
    state.ReadPage(location.page);
    if (!IsDataPageOf(*state.mdb, *state.table))
        throw EDatabaseError(state.damaged + ": a row on its page " + IntToStr(location.page) + " cannot be read");
    state.page = location.page;
    state.pageRows = state.PageRows();
    state.nextRow = location.row + 1;
    state.ended = false;
    if (!state.ReadRow(location.row))
        throw EDatabaseError(state.damaged + ": a row on its page " + IntToStr(location.page) + " cannot be read");
}

Variant MdbTableReader::Value(std::size_t column)
{
    State& state = *m_state;
    if (!state.read[column])
        return {};
    state.RestorePage(state.current.page);
    return DecodeValue(state.mdb, *state.columns[column], state.types[column],
                       std::string_view(state.buffers[column].data(), static_cast<std::size_t>(state.lengths[column])),
                       state.fileSize);
}

bool MdbTableReader::PagesMayHoldText(std::string_view text)
{
    State& state = *m_state;
    Rewind();
    bool found = false;
    while (!found && state.NextPage())
        found = BytesMayHoldText(state.mdb->pg_buf, state.mdb->fmt->pg_size, text);
    Rewind();
    return found;
}

RowLocation MdbTableReader::Location() const { return m_state->current; }

std::uint32_t MdbTableReader::DefinitionPage() const
{
    return static_cast<std::uint32_t>(m_state->table->entry->table_pg);
}

void MdbTableReader::Values(std::vector<Variant>& values)
{
    values.resize(m_state->columns.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Value(i);
}

bool MdbTableReader::Next(std::vector<Variant>& values)
{
    if (!Next())
        return false;
    Values(values);
    return true;
}

void MdbTableReader::ReadAt(const RowLocation& location, std::vector<Variant>& values)
{
    MoveTo(location);
    Values(values);
}
