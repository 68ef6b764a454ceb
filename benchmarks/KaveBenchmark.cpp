// Times the KAVE writer on large trees: outstations of four three-lane sites
// under one LCC, all selected. For each size it prints the time to build the
// text and to write it, and the time of a plain write of the same bytes to a
// new file, without and with the writer's flush to disk, the medians of five
// runs, so that the writer's cost per outstation can be seen to stay
// constant. The text should take at most 6 times the plain write without
// flush, which holds on any disk: the exit status is 1 when it takes more at
// the full size. The text and its write against the flushed plain write is
// printed too; that ratio depends on how fast the disk flushes.
//   kave_benchmark [outstations]   (default 10000; also runs a quarter and a half)

#include "configuration/BexorRcc.h"
#include "export/Exportfile.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

void BuildTree(BexorRcc& rcc, int outstations)
{
    auto co = std::make_unique<BexorControlOffice>(10, 0, 0, 0, "");
    co->SetSelected(1);
    co->SetSettings("CO", 1, 2, 3, 4, 5, 5.5f, 12.0f, 2.25f, 1, 6, "10.1.1.9");
    rcc.AddControlOffice(co.release());
    auto lcc = std::make_unique<BexorLcc>(10, 1, 0, 0, "LCC");
    lcc->SetSelected(1);
    rcc.AddLcc(lcc.release());
    constexpr int perTransponder = 250;
    for (int i = 0; i < outstations; ++i) {
        auto tpr = static_cast<std::uint8_t>(i / perTransponder);
        auto dev = static_cast<std::uint8_t>(i % perTransponder);
        if (dev == 0) {
            auto transponder = std::make_unique<BexorTransponder>(10, 1, tpr, 0, "TPR");
            transponder->SetSelected(1);
            rcc.AddTransponder(transponder.release());
        }
        auto os = std::make_unique<BexorOutstation>(10, 1, tpr, dev, "OS-" + std::to_string(i));
        os->SetSelected(1);
        os->SetDetails(0, 3, "Outstation " + std::to_string(i), 0);
        for (int loop = 0; loop < 32; ++loop)
            os->SetLoopValue(loop, loop);
        rcc.AddOutstation(os.release());
        for (std::uint8_t address = 1; address <= 4; ++address) {
            auto site = std::make_unique<BexorSite>(10, 1, tpr, dev, "SITE");
            site->SetDetails(address, 0, address, 3, 0, 3.6f, 2.0f, 0, 0, 0, 0);
            site->SetSiteParameters(1, 2, 3, 4, 5, 6, 7, 8, 9);
            for (int lane = 0; lane < 4; ++lane)
                site->SetLaneParameters(lane, 10, 11, 12, 13, 14, 15, 16, 17);
            rcc.AddSite(site.release());
        }
    }
}

constexpr int kRuns = 5;
constexpr double kTarget = 6.0;

// The ratio of the text to the plain write without flush.
double Run(int outstations, const std::filesystem::path& folder)
{
    BexorRcc rcc;
    BuildTree(rcc, outstations);

    std::vector<double> builds, writes, plainWrites, flushedWrites;
    bool written = true;
    std::size_t size = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        auto text = KaveConfigurationText(rcc, "site.TMP", 8, 0, KaveFileKind::bcf, Now());
        builds.push_back(Seconds(start));
        start = Clock::now();
        written = WriteExportFile((folder / "site.bcf").string(), text) && written;
        writes.push_back(Seconds(start));

        start = Clock::now();
        written = PlainWrite(folder / "plain.bin", *text, false) && written;
        plainWrites.push_back(Seconds(start));
        start = Clock::now();
        written = PlainWrite(folder / "flushed.bin", *text, true) && written;
        flushedWrites.push_back(Seconds(start));
        size = text->size();
    }
    const double build = Median(builds), write = Median(writes);
    const double plainWrite = Median(plainWrites), flushedWrite = Median(flushedWrites);
    const double megabytes = static_cast<double>(size) / 1e6;
    const double ratio = build / plainWrite;
    std::printf("%6d outstations, %6.2f MB: text %.3f s (%.2f us per outstation), write %.3f s%s; "
                "plain write %.3f s, flushed %.3f s; text %.2f times the plain write (target %.1f), "
                "text and write %.2f times the flushed one\n",
                outstations, megabytes, build, build * 1e6 / outstations, write, written ? "" : " FAILED",
                plainWrite, flushedWrite, ratio, kTarget, (build + write) / flushedWrite);
    return written ? ratio : kTarget + 1;
}

} // namespace

int main(int argc, char** argv)
{
    int outstations = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (outstations < 4 || outstations > 250 * 256) {
        std::fprintf(stderr, "outstations: 4 to %d\n", 250 * 256);
        return 2;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kave-benchmark-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    double ratio = 0;
    for (int size : {outstations / 4, outstations / 2, outstations})
        ratio = Run(size, pattern);
    std::filesystem::remove_all(pattern);
    return ratio <= kTarget ? 0 : 1;
}
