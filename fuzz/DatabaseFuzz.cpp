// The database layer on any file: opens it, then reads every table, every
// row and every field through the connection, the table cursor and the
// fields, as the importers do. The layer's own error for a file or table it
// refuses (at the open, or at the row where the damage lies) and the
// conversion error of a text read as a number are answers; anything else
// that escapes is a finding.

#include "FuzzSupport.h"
#include "platform/Exception.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"

#include <string>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AdoConnection connection;
    connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source="
                                   + ConnectionStringValue(InputFile(data, size, "SITE.MDB")));
    try {
        connection.Open();
    } catch (const EDatabaseError&) {
        return 0;
    }
    std::vector<std::string> names;
    connection.GetTableNames(names);
    for (const std::string& name : names)
        ReadTable(connection, name);
    return 0;
}
