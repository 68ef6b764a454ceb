// The database layer on any file: opens it, then reads every table, every
// row and every field through the connection, the table cursor and the
// fields, as the importers do. The layer's own error for a file or table it
// refuses (at the open, or at the row where the damage lies) and the
// conversion error of a text read as a number are answers; anything else
// that escapes is a finding. So is a row that does not lie on a data page of
// its own table, or that reads otherwise at its own location.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/FieldConversions.h"
#include "platform/database/MdbDatabase.h"
#include "support/JetWriter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs one read of a field; a text that is no number of the kind asked for
// raises the conversion error.
template <class Read>
void TryRead(Read read)
{
    try {
        read();
    } catch (const EConvertError&) {
    }
}

void ReadField(AdoField& field)
{
    field.Value();
    field.IsNull();
    field.AsString();
    TryRead([&] { field.AsInteger(); });
    TryRead([&] { field.AsFloat(); });
    TryRead([&] { field.AsBoolean(); });
}

void ReadTable(AdoConnection& connection, const std::string& name)
{
    AdoTable table;
    table.SetConnection(&connection);
    table.SetTableName(name);
    try {
        table.Open();
    } catch (const EDatabaseError&) {
        return; // damaged, or a query
    }
    std::vector<AdoField*> fields;
    for (const ColumnDefinition& column : connection.Table(name).columns) {
        AdoField* field = table.FindField(column.name);
        FUZZ_CHECK(field != nullptr);
        fields.push_back(field);
    }
    // Damage inside a table is found as the cursor reaches it.
    try {
        for (table.First(); !table.Eof(); table.Next())
            for (AdoField* field : fields)
                ReadField(*field);
    } catch (const EDatabaseError&) {
    }
}

// Values compared by kind and text, so that a NaN read twice is the same.
bool SameValues(const std::vector<Variant>& a, const std::vector<Variant>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].IsNull() != b[i].IsNull() || a[i].IsText() != b[i].IsText()
            || VariantToText(a[i]) != VariantToText(b[i]))
            return false;
    return true;
}

// Whether a page of the input is a data page (type 1) that the table
// defined at `owner` owns, by the input's own bytes.
bool IsDataPageOf(const std::uint8_t* data, std::size_t size, std::size_t pageSize, std::uint32_t page,
                  std::uint32_t owner)
{
    const std::size_t at = page * pageSize;
    if (page == 0 || at + pageSize > size || data[at] != 0x01)
        return false;
    const std::uint32_t pageOwner = data[at + 4] | data[at + 5] << 8 | data[at + 6] << 16
                                    | static_cast<std::uint32_t>(data[at + 7]) << 24;
    return pageOwner == owner;
}

// Reads every table in turns with the next one, so that the readers share
// the library's page buffer, and checks each row's page; then reads each row
// again at its location. A table refused as damaged is an answer.
void CheckRowPages(MdbDatabase& database, const std::uint8_t* data, std::size_t size)
{
    const JetPageFormat format = ReadJetPageFormat(data, size);
    if (format.pageSize == 0 || !format.clear)
        return; // pages the library decrypts: their bytes are not the input's
    const std::vector<std::string>& names = database.TableNames();
    for (std::size_t t = 0; t < names.size(); ++t) {
        try {
            const auto reader = database.OpenTable(names[t]);
            std::unique_ptr<MdbTableReader> other;
            if (t + 1 < names.size())
                other = database.OpenTable(names[t + 1]);
            std::vector<std::pair<RowLocation, std::vector<Variant>>> rows;
            std::vector<Variant> values;
            while (reader->Next(values)) {
                const RowLocation location = reader->Location();
                FUZZ_CHECK(IsDataPageOf(data, size, format.pageSize, location.page, reader->DefinitionPage()));
                rows.emplace_back(location, values);
                if (other && other->Next(values))
                    FUZZ_CHECK(IsDataPageOf(data, size, format.pageSize, other->Location().page,
                                            other->DefinitionPage()));
            }
            for (const auto& [location, read] : rows) {
                reader->ReadAt(location, values);
                FUZZ_CHECK(SameValues(values, read));
            }
        } catch (const EDatabaseError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AdoConnection connection;
    const std::string file = InputFile(data, size, "SITE.MDB");
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + ConnectionStringValue(file));
    try {
        connection.Open();
    } catch (const EDatabaseError&) {
        return 0;
    }
    std::vector<std::string> names;
    connection.GetTableNames(names);
    for (const std::string& name : names)
        ReadTable(connection, name);
    MdbDatabase database(file);
    CheckRowPages(database, data, size);
    return 0;
}
