#include "import/ColumnValues.h"

#include "configuration/Conversions.h"

TableColumn::TableColumn(ColumnList& list, const char* name, Need need, const TableColumn* requiredWith)
    : m_name(name), m_need(need), m_requiredWith(requiredWith)
{
    list.m_columns.push_back(this);
}

const TableColumn* ColumnList::Find(AdoTable& table)
{
    for (TableColumn* column : m_columns) {
        if (column->m_need == TableColumn::Need::Skipped)
            continue;
        column->m_field = table.FindField(column->m_name);
        const bool required = column->m_need == TableColumn::Need::Required
                              && (!column->m_requiredWith || column->m_requiredWith->Found());
        if (required && !column->m_field)
            return column;
    }
    return nullptr;
}

void RequireColumns(AdoTable& table, ColumnList& list)
{
    if (const TableColumn* missing = list.Find(table))
        table.FieldByName(missing->Name());
}

std::string ReadText(const TableColumn& column) { return column.Field().AsString(); }

std::uint8_t ReadOctal(const TableColumn& column) { return OctalTextToByte(ReadText(column)); }

std::int32_t ReadInteger(const TableColumn& column) { return column.Field().AsInteger(); }

std::uint8_t ReadLccNumber(const TableColumn& column)
{
    return static_cast<std::uint8_t>(ReadInteger(column) & 0xFF);
}

float ReadFloat(const TableColumn& column) { return static_cast<float>(column.Field().AsFloat()); }

std::uint8_t ReadFlag(const TableColumn& column) { return column.Field().AsBoolean() ? 1 : 0; }

std::int32_t ReadInteger(AdoTable& table, const std::string& column) { return table.FieldByName(column).AsInteger(); }

ColumnRun::ColumnRun(ColumnList& list, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        m_columns.emplace_back(list, name.c_str());
}

namespace {

constexpr int kLanes = LaneTable::kSize;

// Calls `take` (kind, n, l) for every element of the four lane tables, in
// the order of their columns: by lane count, by lane, then by kind.
template <class Take>
void ForEachLaneElement(Take take)
{
    for (int n = 0; n < kLanes; ++n)
        for (int l = 0; l < kLanes; ++l)
            for (LaneTableKind kind : LaneTables::kKinds)
                take(kind, n, l);
}

// The lane columns' names, made once.
const std::vector<std::string>& LaneColumnNames()
{
    static const std::vector<std::string> names = [] {
        static const char* const kLaneCounts[kLanes] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
        static const char* const kKinds[LaneTables::kCount] = {"LaneFallFlow", "LaneRiseFlow", "LaneFallSpeed",
                                                               "LaneRiseSpeed"};
        std::vector<std::string> made;
        ForEachLaneElement([&](LaneTableKind kind, int n, int l) {
            made.push_back(kLaneCounts[n] + std::string(kKinds[static_cast<int>(kind)]) + static_cast<char>('1' + l));
        });
        return made;
    }();
    return names;
}

} // namespace

LaneColumns::LaneColumns(ColumnList& list) : m_columns(list, LaneColumnNames()) {}

void LaneColumns::Read(LaneTables& tables) const
{
    std::size_t column = 0;
    ForEachLaneElement(
        [&](LaneTableKind kind, int n, int l) { tables[kind].Set(n, l, ReadInteger(m_columns[column++])); });
}
