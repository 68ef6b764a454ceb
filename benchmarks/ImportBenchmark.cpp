// The whole database import against the least the library must do to read
// the same file, and against mdb-export. For each size and each shape of file
// (dense rows, and sparse ones: few tblSiteDefaults columns filled, the
// signalling-side tables empty) it writes a site database of that many
// outstations with the test fixture writer, then several times runs the
// detection-side driver, the signalling-side driver (dense files only),
// libmdb reading every row of every table with only its text and memo columns
// bound (the floor), and mdb-export of every table into /dev/null, each in a
// child process of its own so that each peak memory is its own. It prints the
// median times, the ratios of the import to the floor and to mdb-export
// (taken run by run), the peak memories and the cost per outstation. Not a
// test: run it by hand (build/benchmarks/import_benchmark). Exits with 1 when a
// target is missed, with 2 when the benchmark fails.

#include "configuration/SignInfo.h"
#include "import/ImportTestForm.h"

#include "support/SiteNetwork.h"
#include "support/TempDir.h"
#include "Timing.h"

// mdbtools.h includes glib inside its extern "C" block, which glib's C++
// parts do not survive: glib comes first.
#include <glib.h>
#include <mdbtools.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The targets, at the reference and the large size, for both shapes.
constexpr int kReferenceSize = 4000;
constexpr int kLargeSize = 16000;
constexpr double kMaxFloorRatio = 2.5;  // detection-side import against the library's floor
constexpr double kMaxExportRatio = 0.6; // detection-side import against mdb-export
constexpr double kMaxGrowth = 4.4;      // the large size against the reference size
constexpr double kMaxMemoryRatio = 2.0; // peak memory of an import against mdb-export's

struct Options {
    std::vector<int> sizes = {kReferenceSize, kLargeSize};
    std::vector<SiteNetworkShape> shapes = {SiteNetworkShape::Dense, SiteNetworkShape::Sparse};
    int runs = 5;
};

const char* ShapeName(SiteNetworkShape shape) { return shape == SiteNetworkShape::Dense ? "dense" : "sparse"; }

struct ChildRun {
    std::string report; // what the child's work returned, or its error
    double seconds = 0; // from the fork to the end of the child
    double peakMb = 0;  // the child's peak resident memory, its own children's included
};

void WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno != EINTR)
            return;
        done += written > 0 ? static_cast<std::size_t>(written) : 0;
    }
}

// Runs `work` in a forked child and waits for it. Raises std::runtime_error
// with the child's report when its work raised or it did not end normally.
ChildRun RunChild(const std::function<std::string()>& work)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    std::fflush(stdout);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(fds[0]);
        int status = 0;
        std::string report;
        try {
            report = work();
        } catch (const std::exception& error) {
            report = error.what();
            status = 3;
        } catch (...) {
            // Nothing may unwind past here: the parent's objects are the
            // parent's to destroy.
            report = "an unknown error";
            status = 3;
        }
        WriteAll(fds[1], report);
        _exit(status);
    }
    close(fds[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            run.report.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = Seconds(start);
    run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(run.report.empty() ? "a child process failed" : run.report);
    return run;
}

int CountSites(BexorRcc& rcc)
{
    int sites = 0;
    for (auto* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
        for (auto* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc())
            for (auto* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder())
                for (auto* os = tpr->GetFirstOutstation(); os; os = tpr->GetNextOutstation())
                    sites += os->GetSiteCount();
    return sites;
}

int CountDevices(SignRcc& rcc)
{
    int devices = 0;
    for (auto* co = rcc.GetFirstControlOffice(); co; co = rcc.GetNextControlOffice())
        for (auto* lcc = co->GetFirstLcc(); lcc; lcc = co->GetNextLcc())
            for (auto* tpr = lcc->GetFirstTransponder(); tpr; tpr = lcc->GetNextTransponder())
                for (auto* device = tpr->GetFirstDevice(); device; device = tpr->GetNextDevice())
                    ++devices;
    return devices;
}

enum class Side { Detection, Signalling };

// Runs one driver as the wizard would (TQ40 RDK devices over IP on the
// signalling side, so that every importer runs) and returns the seconds of
// the driver alone. Raises when the import went wrong: a message shown, or
// fewer sites or devices than the database holds.
double ImportOnce(const std::string& file, Side side, int outstations, SiteNetworkShape shape)
{
    SignInfo catalogue;
    if (!catalogue.Load())
        throw std::runtime_error("the sign-type catalogue beside the benchmark could not be read");
    ImportTestForm form(&catalogue);
    form.m_configType = side == Side::Detection ? ConfigType::Kave : ConfigType::TQ40;
    form.m_tq40Mode = TQ40Mode::RdkDevices;
    form.m_ipConfig = 1;

    const auto start = Clock::now();
    const bool imported =
        side == Side::Detection ? form.ImportBexorDatabase(file) : form.ImportSignDatabase(file);
    const double seconds = Seconds(start);

    const int expected = side == Side::Detection ? outstations * kSiteNetworkSitesPerOutstation
                                                 : SiteNetworkSignallingDevices(outstations, shape);
    const int found = side == Side::Detection ? CountSites(form.m_bexorRcc) : CountDevices(form.m_signRcc);
    const std::vector<std::string> errors = form.Errors();
    if (!imported || !errors.empty() || found != expected)
        throw std::runtime_error((side == Side::Detection ? "detection" : "signalling") + std::string("-side import: ")
                                 + std::to_string(found) + " of " + std::to_string(expected) + " imported"
                                 + (errors.empty() ? "" : ", message: " + errors.front()));
    return seconds;
}

// The floor: libmdb reading every row of every table, with only the text and
// memo columns bound, as the least an importer must ask of the library.
// Returns the seconds from opening the file to the end, and the rows read.
std::pair<double, long> ReadEveryRow(const std::string& file)
{
    const auto start = Clock::now();
    MdbHandle* mdb = mdb_open(file.c_str(), MDB_NOFLAGS);
    if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE))
        throw std::runtime_error("libmdb cannot open '" + file + "'");
    long rows = 0;
    for (const std::string& name : SiteNetworkTables()) {
        std::string tableName = name;
        MdbTableDef* table = mdb_read_table_by_name(mdb, tableName.data(), MDB_TABLE);
        if (!table || !mdb_read_columns(table))
            throw std::runtime_error("libmdb cannot read table '" + name + "'");
        std::vector<std::vector<char>> buffers;
        for (unsigned i = 0; i < table->num_cols; ++i) {
            const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (column->col_type == MDB_TEXT || column->col_type == MDB_MEMO) {
                buffers.emplace_back(mdb->bind_size + 1, '\0');
                mdb_bind_column(table, static_cast<int>(i + 1), buffers.back().data(), nullptr);
            }
        }
        mdb_rewind_table(table);
        while (mdb_fetch_row(table))
            ++rows;
        mdb_free_tabledef(table);
    }
    mdb_close(mdb);
    return {Seconds(start), rows};
}

// mdb-export of every table, one process after another, into /dev/null.
void ExportEveryTable(const std::string& file)
{
    for (const std::string& table : SiteNetworkTables()) {
        const pid_t pid = fork();
        if (pid < 0)
            throw std::runtime_error("fork failed");
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null < 0 || dup2(null, STDOUT_FILENO) < 0)
                _exit(126);
            execlp("mdb-export", "mdb-export", file.c_str(), table.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("mdb-export failed on table '" + table + "' (status "
                                     + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
    }
}

struct Measure {
    std::vector<double> seconds;
    std::vector<double> peakMb;
    double Seconds() const { return Median(seconds); }
    double PeakMb() const { return Median(peakMb); }
    void Add(double runSeconds, double runPeakMb)
    {
        seconds.push_back(runSeconds);
        peakMb.push_back(runPeakMb);
    }
};

struct SizeResult {
    int outstations = 0;
    SiteNetworkShape shape = SiteNetworkShape::Dense;
    double fileMb = 0;
    Measure detection;
    Measure signalling;
    Measure floor;
    Measure exported;
    // The detection-side import over the floor and over mdb-export, run by run.
    std::vector<double> floorRatios;
    std::vector<double> exportRatios;
};

void ImportRun(Measure& measure, const std::string& file, Side side, int outstations, SiteNetworkShape shape)
{
    const ChildRun run = RunChild([&] { return std::to_string(ImportOnce(file, side, outstations, shape)); });
    measure.Add(std::stod(run.report), run.peakMb);
}

SizeResult MeasureSize(int outstations, SiteNetworkShape shape, int runs)
{
    TempDir folder;
    const std::string file = folder.File("CO" + std::to_string(outstations) + ".TMP");
    const ChildRun written = RunChild([&] {
        SiteNetworkDatabase(outstations, shape).Write(file);
        return std::string();
    });
    SizeResult result;
    result.outstations = outstations;
    result.shape = shape;
    result.fileMb = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    const bool signalling = SiteNetworkSignallingDevices(outstations, shape) > 0;
    std::printf("%d outstations, %s rows: %.1f MB written in %.1f s\n", outstations, ShapeName(shape),
                result.fileMb, written.seconds);

    for (int run = 1; run <= runs; ++run) {
        ImportRun(result.detection, file, Side::Detection, outstations, shape);
        if (signalling)
            ImportRun(result.signalling, file, Side::Signalling, outstations, shape);
        const ChildRun floor = RunChild([&] { return std::to_string(ReadEveryRow(file).first); });
        result.floor.Add(std::stod(floor.report), floor.peakMb);
        const ChildRun exported = RunChild([&] {
            ExportEveryTable(file);
            return std::string();
        });
        result.exported.Add(exported.seconds, exported.peakMb);
        const double import = result.detection.seconds.back();
        result.floorRatios.push_back(import / result.floor.seconds.back());
        result.exportRatios.push_back(import / exported.seconds);
        std::printf("  run %d: detection-side import %.3f s (%.0f MB), signalling-side %.3f s (%.0f MB), floor "
                    "%.3f s (%.0f MB), mdb-export %.3f s (%.0f MB); import/floor %.2f, import/mdb-export %.2f\n",
                    run, import, result.detection.peakMb.back(),
                    signalling ? result.signalling.seconds.back() : 0.0,
                    signalling ? result.signalling.peakMb.back() : 0.0, result.floor.seconds.back(),
                    result.floor.peakMb.back(), exported.seconds, exported.peakMb, result.floorRatios.back(),
                    result.exportRatios.back());
    }
    const double us = 1e6 / outstations;
    std::printf("  median of %d: detection-side import %.3f s, signalling-side %.3f s, floor %.3f s, mdb-export "
                "of %zu tables %.3f s; import/floor %.2f, import/mdb-export %.2f\n",
                runs, result.detection.Seconds(), signalling ? result.signalling.Seconds() : 0.0,
                result.floor.Seconds(), SiteNetworkTables().size(), result.exported.Seconds(),
                Median(result.floorRatios), Median(result.exportRatios));
    std::printf("  per outstation: detection-side import %.0f us, signalling-side %.0f us, floor %.0f us, "
                "mdb-export %.0f us\n",
                result.detection.Seconds() * us, signalling ? result.signalling.Seconds() * us : 0.0,
                result.floor.Seconds() * us, result.exported.Seconds() * us);
    std::printf("  peak memory: detection-side import %.0f MB (%.1f KB per outstation), signalling-side %.0f MB, "
                "floor %.0f MB, mdb-export %.0f MB\n",
                result.detection.PeakMb(), result.detection.PeakMb() * 1024 / outstations,
                signalling ? result.signalling.PeakMb() : 0.0, result.floor.PeakMb(), result.exported.PeakMb());
    return result;
}

// Prints one target's line; false when it is missed.
bool Target(const char* what, double value, double limit)
{
    const bool met = value <= limit;
    std::printf("  %-66s %6.2f (at most %.1f) %s\n", what, value, limit, met ? "met" : "MISSED");
    return met;
}

// Checks the targets that the sizes measured allow, for each shape: at 4,000
// and 16,000 outstations the import against the floor and mdb-export, the
// growth from 4,000 to 16,000, and the peak memory at 4,000.
bool CheckTargets(const std::vector<SizeResult>& results, const std::vector<SiteNetworkShape>& shapes)
{
    std::printf("targets:\n");
    bool met = true;
    for (SiteNetworkShape shape : shapes) {
        auto find = [&](int outstations) -> const SizeResult* {
            for (const SizeResult& result : results)
                if (result.outstations == outstations && result.shape == shape)
                    return &result;
            return nullptr;
        };
        const SizeResult* reference = find(kReferenceSize);
        const SizeResult* large = find(kLargeSize);
        char what[96];
        for (const SizeResult* result : {reference, large}) {
            if (!result)
                continue;
            std::snprintf(what, sizeof what, "%s, %d outstations: import against the floor", ShapeName(shape),
                          result->outstations);
            met &= Target(what, Median(result->floorRatios), kMaxFloorRatio);
            std::snprintf(what, sizeof what, "%s, %d outstations: import against mdb-export", ShapeName(shape),
                          result->outstations);
            met &= Target(what, Median(result->exportRatios), kMaxExportRatio);
        }
        if (reference && large) {
            std::snprintf(what, sizeof what, "%s: import, 16,000 outstations against 4,000", ShapeName(shape));
            met &= Target(what, large->detection.Seconds() / reference->detection.Seconds(), kMaxGrowth);
        }
        if (reference) {
            std::snprintf(what, sizeof what, "%s, 4,000: peak memory of the import against mdb-export",
                          ShapeName(shape));
            met &= Target(what, reference->detection.PeakMb() / reference->exported.PeakMb(), kMaxMemoryRatio);
            if (!reference->signalling.seconds.empty()) {
                std::snprintf(what, sizeof what, "%s, 4,000: peak memory of the signalling side against mdb-export",
                              ShapeName(shape));
                met &= Target(what, reference->signalling.PeakMb() / reference->exported.PeakMb(), kMaxMemoryRatio);
            }
        }
        if (!reference || !large)
            std::printf("  %s: the growth needs runs at 4000 and 16000 outstations\n", ShapeName(shape));
    }
    return met;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: import_benchmark [--quick] [--runs N] [--dense | --sparse] [outstations ...]\n"
                 "  outstations: 1 to %d each\n"
                 "  default: 4000 16000 outstations, both shapes, 5 runs each; --quick: 4000, 3 runs\n",
                 kSiteNetworkMaxOutstations);
    return 2;
}

bool ParseCount(const char* text, int low, int high, int& value)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        int value = 0;
        if (argument == "--quick") {
            options.sizes = {kReferenceSize};
            options.runs = 3;
        } else if (argument == "--dense" || argument == "--sparse") {
            options.shapes = {argument == "--dense" ? SiteNetworkShape::Dense : SiteNetworkShape::Sparse};
        } else if (argument == "--runs" && i + 1 < argc && ParseCount(argv[i + 1], 1, 99, value)) {
            options.runs = value;
            ++i;
        } else if (ParseCount(argv[i], 1, kSiteNetworkMaxOutstations, value)) {
            sizes.push_back(value);
        } else {
            return Usage();
        }
    }
    if (!sizes.empty())
        options.sizes = sizes;

    try {
        std::vector<SizeResult> results;
        for (SiteNetworkShape shape : options.shapes)
            for (int outstations : options.sizes)
                results.push_back(MeasureSize(outstations, shape, options.runs));
        return CheckTargets(results, options.shapes) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 2;
    }
}
