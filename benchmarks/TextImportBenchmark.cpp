// Times the import of DEVICE.MSS and DEVICE.SIG against the tokenizer alone
// reading the same two files, field by field. Each file holds the given
// number of records (default 12,500, 25,000, 50,000 and 100,000), spread over
// transponders of 124 signs and 124 indicators each; the indicators lie at the
// signs' geographic addresses, so those of the MS3 and MS4 signs attach.
// Last, 5,000 records of each file go to one transponder, more than its
// device address byte can tell apart: every indicator then looks for its sign
// among the most devices a transponder can hold. Each time is the median of
// 11 runs, import and tokenizer in turn. The import should take at most 3
// times the tokenizer (the median of the runs' ratios), and its cost per
// record should not grow with the file: the exit status is 1 when a target
// is missed.
//   text_import_benchmark [records ...]

#include "configuration/Conversions.h"
#include "configuration/FileTokenizer.h"
#include "configuration/SignInfo.h"
#include "import/ImportTestForm.h"
#include "support/TempDir.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 11;
constexpr double kTargetRatio = 3.0;
// The cost per record at the largest size, and on the one full transponder,
// against the smallest size.
constexpr double kTargetGrowth = 1.3;
constexpr int kOneTransponderRecords = 5000;
constexpr int kSignsPerTransponder = 124;

// Catalogue types of the signs in turn: MS3, EMS, MS4, EMI, MS3, VMS, CIE,
// EMS. The indicators are of type 442.
constexpr int kSignTypes[] = {30, 10, 40, 420, 31, 60, 70, 11};

std::string Octal(int value)
{
    return ByteToOctalText(static_cast<std::uint8_t>(value));
}

// The addresses the validators accept: transponders and devices whose low
// six bits lie in 005-076 and 001-076.
std::vector<int> Addresses(int lowest)
{
    std::vector<int> addresses;
    for (int address = 0; address < 256; ++address)
        if ((address & 077) >= lowest && (address & 077) <= 076)
            addresses.push_back(address);
    return addresses;
}

struct Place {
    int controlOffice, lcc, transponder;
};

Place TransponderPlace(int index)
{
    static const std::vector<int> transponders = Addresses(005);
    const int perLcc = static_cast<int>(transponders.size());
    return {1 + index / (perLcc * 6), 2 + index / perLcc % 6, transponders[index % perLcc]};
}

std::string ElectronicAddress(const Place& place, int device)
{
    return Octal(place.controlOffice) + "/" + std::to_string(place.lcc) + "/" + Octal(place.transponder) + "/"
           + Octal(device);
}

std::string GeographicAddress(int record)
{
    char text[16];
    std::snprintf(text, sizeof text, "M%d/%04dA", 1 + record / 10000, record % 10000);
    return text;
}

// Record i of DEVICE.MSS is sign i, record i of DEVICE.SIG an indicator at the
// same geographic address under the same transponder.
void WriteDeviceFiles(const TempDir& folder, int records, bool oneTransponder)
{
    static const std::vector<int> devices = Addresses(001);
    const int slots = static_cast<int>(devices.size());
    std::ofstream mss(folder.File("DEVICE.MSS"), std::ios::binary);
    std::ofstream sig(folder.File("DEVICE.SIG"), std::ios::binary);
    mss << "! Message signs\r\n";
    sig << "! Signals\r\n";
    for (int i = 0; i < records; ++i) {
        const Place place = TransponderPlace(oneTransponder ? 0 : i / kSignsPerTransponder);
        const int slot = oneTransponder ? i % slots : i % kSignsPerTransponder;
        const std::string geographic = GeographicAddress(i);
        mss << geographic << "," << ElectronicAddress(place, devices[slot]) << ",x,1,R1,"
            << kSignTypes[i % std::size(kSignTypes)] << "\r\n";
        sig << geographic << "," << ElectronicAddress(place, devices[(slot + kSignsPerTransponder) % slots])
            << ",x,0,442\r\n";
    }
}

std::size_t ReadTokens(const std::string& file)
{
    FileTokenizer tokens(file, ',', '!', true);
    std::string token;
    std::size_t count = 0;
    while (tokens.GetNextToken(token))
        count += token.size() + 1;
    return count;
}

// The median times, and the median of the runs' ratios: each run times the
// import and the tokenizer one right after the other, so that a drift in the
// machine's speed moves both.
struct Figures {
    double tokenizer = 0, import = 0, ratio = 0;
    double MicrosecondsPerRecord(int records) const { return import * 1e6 / (2.0 * records); }
};

// Runs the import and the tokenizer in turn; false when the import failed.
bool Time(const TempDir& folder, SignInfo& catalogue, Figures& figures)
{
    const std::string mss = folder.File("DEVICE.MSS"), sig = folder.File("DEVICE.SIG");
    std::vector<double> tokenizer, import, ratios;
    bool imported = true;
    // The first run is not counted: it meets the files and the allocator cold.
    for (int run = -1; run < kRuns; ++run) {
        auto start = Clock::now();
        volatile std::size_t bytes = ReadTokens(mss) + ReadTokens(sig);
        (void)bytes;
        tokenizer.push_back(Seconds(start));

        ImportTestForm form(&catalogue);
        start = Clock::now();
        imported = form.ImportMssFile(mss) && form.ImportSigFile(sig) && imported;
        import.push_back(Seconds(start));
        imported = imported && form.Errors().empty();
        if (run < 0) {
            tokenizer.clear();
            import.clear();
        } else {
            ratios.push_back(import.back() / tokenizer.back());
        }
    }
    figures = {Median(tokenizer), Median(import), Median(ratios)};
    return imported;
}

bool Run(SignInfo& catalogue, int records, bool oneTransponder, Figures& figures)
{
    TempDir folder;
    WriteDeviceFiles(folder, records, oneTransponder);
    const double megabytes = static_cast<double>(std::filesystem::file_size(folder.File("DEVICE.MSS"))
                                                 + std::filesystem::file_size(folder.File("DEVICE.SIG")))
                             / 1e6;
    const bool imported = Time(folder, catalogue, figures);
    std::printf("%7d + %7d records%s, %5.2f MB: tokenizer %.4f s, import %.4f s%s (%.2f us per record), "
                "%.2f times the tokenizer (target %.1f)\n",
                records, records, oneTransponder ? " on one transponder" : "", megabytes, figures.tokenizer,
                figures.import, imported ? "" : " FAILED", figures.MicrosecondsPerRecord(records), figures.ratio,
                kTargetRatio);
    return imported;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {12500, 25000, 50000, 100000};
    for (int records : sizes)
        if (records < 1 || records > 1000000) {
            std::fprintf(stderr, "records: 1 to 1000000\n");
            return 2;
        }
    SignInfo catalogue;
    if (!catalogue.Load()) {
        std::fprintf(stderr, "the sign-type catalogue beside the benchmark could not be read\n");
        return 2;
    }

    bool met = true;
    Figures first, figures;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        met = Run(catalogue, sizes[i], false, figures) && figures.ratio <= kTargetRatio && met;
        if (i == 0)
            first = figures;
    }
    const double growth =
        figures.MicrosecondsPerRecord(sizes.back()) / first.MicrosecondsPerRecord(sizes.front());
    met = Run(catalogue, kOneTransponderRecords, true, figures) && figures.ratio <= kTargetRatio && met;
    const double fullGrowth =
        figures.MicrosecondsPerRecord(kOneTransponderRecords) / first.MicrosecondsPerRecord(sizes.front());
    std::printf("cost per record: %.2f times at the largest size, %.2f times on one transponder, "
                "against the smallest size (target %.1f)\n",
                growth, fullGrowth, kTargetGrowth);
    return met && growth <= kTargetGrowth && fullGrowth <= kTargetGrowth ? 0 : 1;
}
