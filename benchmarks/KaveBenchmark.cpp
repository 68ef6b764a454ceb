// Times the KAVE writer on large trees: outstations of four three-lane sites
// under one LCC, all selected. For each size it prints the time to build the
// text and to write it, and the time of a plain write of the same bytes with
// the same flush to disk, the medians of five runs, so that the writer's cost
// per outstation can be seen to stay constant. The text and its write should
// take at most twice the plain write: the exit status is 1 when they take
// more at the full size.
//   kave_benchmark [outstations]   (default 10000; also runs a quarter and a half)

#include "configuration/BexorRcc.h"
#include "export/Exportfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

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
constexpr double kTarget = 2.0;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The floor: the bytes written to a new file in one piece, flushed to the
// disk and closed, as the writer does before it renames its file.
bool PlainWrite(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::remove(file);
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written <= 0)
            break;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    const bool flushed = left == 0 && fsync(fd) == 0;
    return close(fd) == 0 && flushed;
}

// The ratio of the text and its write to the plain write.
double Run(int outstations, const std::filesystem::path& folder)
{
    BexorRcc rcc;
    BuildTree(rcc, outstations);

    std::vector<double> builds, writes, plainWrites;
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
        written = PlainWrite(folder / "plain.bin", *text) && written;
        plainWrites.push_back(Seconds(start));
        size = text->size();
    }
    const double build = Median(builds), write = Median(writes), plainWrite = Median(plainWrites);
    const double megabytes = static_cast<double>(size) / 1e6;
    const double ratio = (build + write) / plainWrite;
    std::printf("%6d outstations, %6.2f MB: text %.3f s (%.2f us per outstation), write %.3f s%s; "
                "plain write %.3f s; text and write %.2f times the plain write (target %.1f)\n",
                outstations, megabytes, build, build * 1e6 / outstations, write, written ? "" : " FAILED",
                plainWrite, ratio, kTarget);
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
