// Times the four writers of the signalling-side files on a tree of 20,000
// selected devices (or the number given) of every class in turn, with IP
// settings, 200 to a transponder, over the RS485 and the IP link. For each it
// prints the time to build the text, and to write it, against a plain write of
// the same bytes to a new file, without and with a flush to the disk, each
// the median of 15 runs (the texts of all the writers built in turn). The
// text and its write should take at most 2.5 times the flushed plain write
// (the median of 15 paired runs): the exit status is 1 when a writer takes
// more. That ratio depends on how fast the disk flushes; the text against the
// plain write without flush is printed beside it.
//   sign_writer_benchmark [devices]

#include "configuration/SignInfo.h"
#include "configuration/SignRcc.h"
#include "export/Exportfile.h"
#include "support/TempDir.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

constexpr int kRuns = 15;
constexpr double kTarget = 2.5;
constexpr int kPerTransponder = 200;
constexpr int kClasses = 11;

// Where the next device goes: its index in the tree, its transponder and its
// address there.
struct Slot {
    int index;
    std::uint8_t transponder;
    std::uint8_t address;
};

// Adds a selected device with IP settings at `slot`, then gives it the
// settings of its class by `set`.
template <class Device, class Set>
bool AddDevice(SignRcc& rcc, bool (SignRcc::*add)(Device*), const Slot& slot, Set set)
{
    char geographic[16];
    std::snprintf(geographic, sizeof geographic, "M%d/%04dA", 1 + slot.index / 10000, slot.index % 10000);
    auto device = std::make_unique<Device>(10, 2, slot.transponder, slot.address, geographic);
    const std::string host = std::to_string(slot.address);
    device->SetIpSettings("10.1." + std::to_string(slot.transponder) + "." + host, 5000 + slot.address,
                          "10.2.0." + host, "255.255.0.0");
    device->SetSelected(1);
    if (!(rcc.*add)(device.get()))
        return false;
    set(*device.release());
    return true;
}

constexpr auto kNoSettings = [](auto&) {};

// One device of the class of `slot.index` in turn; the signs of the shipped
// catalogue's types, the MS3 and MS4 signs mostly with their indicator.
bool AddNextDevice(SignRcc& rcc, const Slot& slot)
{
    const std::uint8_t indicator = static_cast<std::uint8_t>(slot.address + 1);
    switch (slot.index % kClasses) {
    case 0:
        return AddDevice(rcc, &SignRcc::AddMatrixIndicator, slot, [](auto& d) { d.SetSettings(420, 3, 1); });
    case 1:
        return AddDevice(rcc, &SignRcc::AddMessageSign, slot, [](auto& d) { d.SetSettings(10, 1, 9, 219, 2); });
    case 2:
        return AddDevice(rcc, &SignRcc::AddMS3Sign, slot, [&](auto& d) {
            d.SetSettings(30, 1, 2, 10);
            d.SetEmiSettings(indicator, 442, "10.3.0.1", 6000);
        });
    case 3:
    case 4:
        return AddDevice(rcc, &SignRcc::AddMS4Sign, slot, [&](auto& d) {
            d.SetSettings(40, 1, 2);
            if (slot.index % kClasses == 3)
                d.SetEmiSettings(indicator, 444, "10.3.0.2", 6001);
        });
    case 5:
        return AddDevice(rcc, &SignRcc::AddVariMessageSign, slot, [](auto& d) { d.SetSettings(60, 0, 30, 7, 1); });
    case 6:
        return AddDevice(rcc, &SignRcc::AddCIESign, slot, [](auto& d) { d.SetSettings(70, 2, 0, 5, 1, 2); });
    case 7:
        return AddDevice(rcc, &SignRcc::AddTunnelDevice, slot, [](auto& d) { d.SetDeviceType(80); });
    case 8:
        return AddDevice(rcc, &SignRcc::AddALM, slot, kNoSettings);
    case 9:
        return AddDevice(rcc, &SignRcc::AddMetDetector, slot, kNoSettings);
    default:
        return AddDevice(rcc, &SignRcc::AddIntelligentIndicator, slot, kNoSettings);
    }
}

bool BuildTree(SignRcc& rcc, int devices)
{
    auto controlOffice = std::make_unique<SignControlOffice>(10, 0, 0, 0, "M1/0000A");
    controlOffice->SetSelected(1);
    auto lcc = std::make_unique<SignLcc>(10, 2, 0, 0, "M1/0000A");
    lcc->SetSelected(1);
    if (!rcc.AddControlOffice(controlOffice.get()) || (controlOffice.release(), !rcc.AddLcc(lcc.get())))
        return false;
    lcc.release();
    for (int i = 0; i < devices; ++i) {
        const auto transponder = static_cast<std::uint8_t>(i / kPerTransponder);
        if (i % kPerTransponder == 0) {
            auto node = std::make_unique<SignTransponder>(10, 2, transponder, 0, "M1/0000A");
            node->SetSelected(1);
            if (!rcc.AddTransponder(node.get()))
                return false;
            node.release();
        }
        if (!AddNextDevice(rcc, {i, transponder, static_cast<std::uint8_t>(i % kPerTransponder + 1)}))
            return false;
    }
    return true;
}

using TextOf = std::function<std::optional<std::string>(SignRcc&, std::uint8_t ipConfig)>;

struct Writer {
    const char* name;
    TextOf text;
};

// One writer over one link, with its text and how long each build took.
struct Case {
    const Writer* writer;
    std::uint8_t ipConfig;
    std::optional<std::string> text;
    std::vector<double> builds;
};

// Builds the text of every case in turn, round after round, so that a spell
// of a busy machine slows all the writers alike, not the one timed then. One
// round is not counted.
void TimeTexts(SignRcc& rcc, std::vector<Case>& cases)
{
    for (int run = 0; run <= kRuns; ++run) {
        for (Case& c : cases) {
            const auto start = Clock::now();
            c.text = c.writer->text(rcc, c.ipConfig);
            if (run > 0)
                c.builds.push_back(Seconds(start));
        }
    }
}

// The ratio of the text and its write to the flushed plain write; above the
// target when a write failed. The writer's write and the flushed plain write
// take turns, and the ratio is the median of the turns', so that a disk whose
// speed drifts moves both.
double Report(const Case& c, const TempDir& folder)
{
    if (!c.text)
        return kTarget + 1;
    const std::string& text = *c.text;
    const double build = Median(c.builds);
    const double plain = MedianSeconds(kRuns, [&] { PlainWrite(folder.File("plain.bin"), text, false); });
    std::vector<double> writes, flushedWrites, ratios;
    bool written = true;
    for (int run = 0; run < kRuns; ++run) {
        auto start = Clock::now();
        written = WriteExportFile(folder.File("export.cfg"), c.text) && written;
        writes.push_back(Seconds(start));
        start = Clock::now();
        written = PlainWrite(folder.File("flushed.bin"), text, true) && written;
        flushedWrites.push_back(Seconds(start));
        ratios.push_back((build + writes.back()) / flushedWrites.back());
    }
    const double ratio = Median(ratios);
    std::printf("%-9s %-5s %5.2f MB: text %.4f s%s, write %.4f s; plain write %.4f s, flushed %.4f s; "
                "text and write %.2f times the flushed plain write (target %.1f); text %.2f times the plain write\n",
                c.writer->name, c.ipConfig ? "IP" : "RS485", static_cast<double>(text.size()) / 1e6, build,
                written ? "" : " FAILED", Median(writes), plain, Median(flushedWrites), ratio, kTarget,
                build / plain);
    return written ? ratio : kTarget + 1;
}

} // namespace

int main(int argc, char** argv)
{
    const int devices = argc > 1 ? std::atoi(argv[1]) : 20000;
    if (devices < 1 || devices > kPerTransponder * 256) {
        std::fprintf(stderr, "devices: 1 to %d\n", kPerTransponder * 256);
        return 2;
    }
    SignInfo catalogue;
    SignRcc rcc;
    if (!catalogue.Load() || !BuildTree(rcc, devices)) {
        std::fprintf(stderr, "the catalogue beside the benchmark could not be read, or the tree not built\n");
        return 2;
    }
    const DateTime moment = Now();
    const Writer writers[] = {
        {"Vetra",
         [&](SignRcc& tree, std::uint8_t ip) {
             return VetraConfigurationText(tree, catalogue, "site.TMP", "", ip, InputSource::Database, moment);
         }},
        {"Nardel", [&](SignRcc& tree, std::uint8_t ip) { return NardelConfigurationText(tree, catalogue, ip); }},
        {"Nardel IP", [](SignRcc& tree, std::uint8_t) { return NardelIpConfigurationText(tree); }},
        {"TQ40 RDK",
         [&](SignRcc& tree, std::uint8_t ip) {
             return TQ40ConfigurationText(tree, catalogue, "site.TMP", ip, moment);
         }},
    };
    std::vector<Case> cases;
    for (const Writer& writer : writers)
        for (std::uint8_t ipConfig : {0, 1})
            cases.push_back({&writer, ipConfig, std::nullopt, {}});
    TimeTexts(rcc, cases);
    TempDir folder;
    double worst = 0;
    for (const Case& c : cases)
        worst = std::max(worst, Report(c, folder));
    std::printf("%d devices: the slowest writer %.2f times the flushed plain write (target %.1f)\n", devices, worst,
                kTarget);
    return worst <= kTarget ? 0 : 1;
}
