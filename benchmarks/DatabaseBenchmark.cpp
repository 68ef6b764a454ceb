// Reads a table of 100,000 rows through the database layer and with
// mdb-export, and prints both times and their ratio. Not a test: run it by
// hand (build/benchmarks/database_benchmark). Exits with 1 when the layer takes
// more than 1.5 times as long as mdb-export.

#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"

#include "support/JetWriter.h"
#include "support/TempDir.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRows = 100000;

JetTable BenchmarkTable()
{
    JetTable table;
    table.name = "tblSite";
    table.columns = {{"CoAddress", FieldType::Text, 3},      {"LccDevAddress", FieldType::Text, 5},
                     {"GeogAddress", FieldType::Text, 50},   {"SiteNum", FieldType::LongInteger},
                     {"NumLanes", FieldType::Integer},       {"LoopLength", FieldType::Double},
                     {"TcFlag", FieldType::Boolean},         {"Installed", FieldType::DateTime},
                     {"Description", FieldType::Text, 50}};
    table.rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%03o", i % 256);
        table.rows.push_back({Variant(octal), Variant(std::to_string(i % 100)), Variant("M25/" + std::to_string(i) + "A"),
                              Variant(i), Variant(i % 7), Variant(2.5 + i % 10), Variant(i % 3 == 0),
                              Variant(DateTimeValue{38446.5 + i % 1000}), Variant("Site number " + std::to_string(i))});
    }
    return table;
}

} // namespace

int main()
{
    TempDir folder;
    const std::string file = folder.File("benchmark.mdb");
    WriteJetDatabase(file, {BenchmarkTable()});

    auto start = Clock::now();
    AdoConnection connection;
    connection.SetConnectionString("Data Source=" + file);
    connection.Open();
    AdoTable table;
    table.SetConnection(&connection);
    table.SetTableName("tblSite");
    table.Open();
    const char* columns[] = {"CoAddress", "LccDevAddress", "GeogAddress", "SiteNum", "NumLanes",
                             "LoopLength", "TcFlag", "Installed", "Description"};
    std::size_t characters = 0;
    int rows = 0;
    for (; !table.Eof(); table.Next(), ++rows)
        for (const char* column : columns)
            characters += table.FieldByName(column).AsString().size();
    const double layer = Seconds(start);

    start = Clock::now();
    const int status = std::system(("mdb-export '" + file + "' tblSite > /dev/null").c_str());
    const double tool = Seconds(start);
    if (status != 0 || rows != kRows) {
        std::fprintf(stderr, "benchmark failed: mdb-export status %d, %d rows read\n", status, rows);
        return 2;
    }
    const double ratio = layer / tool;
    std::printf("%d rows, %zu characters: layer %.3f s, mdb-export %.3f s, ratio %.2f\n", rows, characters, layer,
                tool, ratio);
    return ratio > 1.5 ? 1 : 0;
}
