#include "FlowFixture.h"

#include "samples/SampleFiles.h"

#include "configuration/BexorOutstation.h"

#include <set>

namespace {

// The kind of a listed device, by the names of the README.
std::string KindOf(const Qelm2Device* device)
{
    switch (device->GetKind()) {
    case DeviceKind::MessageSign:
        return "EMS";
    case DeviceKind::MS3Sign:
        return "MS3";
    case DeviceKind::MS4Sign:
        return "MS4";
    case DeviceKind::VariMessageSign:
        return "VMS";
    case DeviceKind::CIESign:
        return "CIE";
    case DeviceKind::MatrixIndicator:
        return "indicator";
    case DeviceKind::IntelligentIndicator:
        return "intelligent indicator";
    case DeviceKind::TunnelDevice:
        return "tunnel";
    case DeviceKind::ALM:
        return "ALM";
    case DeviceKind::MetDetector:
        return "met";
    default:
        // Outstations have no kind of their own.
        return dynamic_cast<const BexorOutstation*>(device) ? "outstation" : "other";
    }
}

std::string SampleFile(const char* name) { return std::string(QELM2_SAMPLES) + "/" + name; }

// The wizard on the files of samples/ and the shipped catalogue, driven as
// the user drives it, with every device of page 8 chosen.
class SamplesTest : public FlowTest {
protected:
    void UseShippedCatalogue()
    {
        WriteFile(m_folder.File("SignInfo.csv"), ReadFile(QELM2_SHIPPED_CATALOGUE));
        m_form = std::make_unique<FlowForm>(nullptr, &m_signInfo, m_folder.Path().string());
        ASSERT_FALSE(m_form->TerminateRequested());
        m_form->m_pOpenDialog = std::make_unique<ScriptedFileDialog>();
        m_form->m_pSaveDialog = std::make_unique<ScriptedFileDialog>();
        m_form->onDatabase = m_form->onMss = m_form->onSig = nullptr;
        m_form->show();
    }

    // The user's copies of the samples, where the fixture's roads look for
    // them.
    void CopySamples()
    {
        WriteFile(m_database, ReadFile(SampleFile(SampleDatabaseName)));
        WriteFile(m_mss, ReadFile(SampleFile(SampleMssName)));
        WriteFile(m_sig, ReadFile(SampleFile(SampleSigName)));
    }

    void RunToFinish(const Road& road)
    {
        m_form->FormCreate(road.arguments);
        for (int step = 0; step < 20 && Page() != PageFinish; ++step) {
            const int before = Page();
            ListBox* devices = m_form->m_pDevListBox;
            if (before == PageLcc)
                m_lccs = Items(m_form->m_pLccListBox);
            if (before == PageDevices) {
                m_kinds.clear();
                m_tunnels.clear();
                for (const auto& [index, device] : m_form->m_listIndexMap) {
                    const std::string kind = KindOf(device);
                    m_kinds.insert(kind);
                    if (kind == "tunnel")
                        m_tunnels.insert(device->GetGeographicAddress());
                }
            }
            if (before == PageDevices && devices->Count() > 0) {
                ClickItem(devices, 0);
                QTest::mouseClick(devices->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                                  devices->visualItemRect(devices->item(devices->Count() - 1)).center());
                EXPECT_EQ(devices->SelCount(), devices->Count());
            } else {
                Choose(road);
            }
            Next();
            ASSERT_NE(Page(), before) << "stuck on page " << before << ": "
                                      << (m_boxes.AllShown().empty() ? "" : m_boxes.AllShown().back().text);
        }
    }

    // What pages 6 and 8 listed on the last run.
    std::vector<std::string> m_lccs;
    std::set<std::string> m_kinds;
    std::set<std::string> m_tunnels; // their geographic addresses
};

} // namespace

TEST(Samples, TheCommittedFilesAreWhatTheGeneratorWrites)
{
    TempDir folder;
    WriteSampleDatabase(folder.File(SampleDatabaseName));
    EXPECT_EQ(ReadFile(folder.File(SampleDatabaseName)), ReadFile(SampleFile(SampleDatabaseName)))
        << "run ./build/tests/write_samples samples";
    EXPECT_EQ(SampleMssText(), ReadFile(SampleFile(SampleMssName)));
    EXPECT_EQ(SampleSigText(), ReadFile(SampleFile(SampleSigName)));
}

// Every road and every file kind on the samples: the import and the MS3
// check raise no message, page 8 lists every kind of device the README
// promises on the road (the KAVE LCC list its roles), and each file written
// holds the devices of its link.
TEST_F(SamplesTest, EveryRoadWritesItsFilesFromTheSamples)
{
    using Kinds = std::set<std::string>;
    const Kinds signs = {"EMS", "MS3", "MS4", "VMS", "CIE", "indicator"};
    auto with = [](Kinds kinds, std::initializer_list<const char*> more) {
        kinds.insert(more.begin(), more.end());
        return kinds;
    };
    const Kinds outstations = {"outstation"};
    const Kinds rdk = with(signs, {"tunnel", "ALM", "met"});
    // The tunnel devices of each link; the one of a type that is not
    // imported (T1/FAN) is on neither.
    const Kinds serialTunnels = {"T1/BARRIER", "T1/WIGWAG"};
    const Kinds ipTunnels = {"T1/LIGHT"};
    const std::vector<std::string> serialLccs = {"012/1/000/000  N-LCC1 M", "012/1/000/000  N-LCC1 S",
                                                 "012/2/000/000  N-LCC2"};
    const std::vector<std::string> ipLccs = {"012/2/000/000  N-LCC2"};
    struct Case {
        const char* name;
        Road road;
        std::vector<std::pair<std::string, std::string>> written; // file, a text it holds
        Kinds kinds;                                               // listed on page 8
        Kinds tunnels;
        std::vector<std::string> lccs = {}; // the KAVE LCC list
    } cases[] = {
        {"kave 3", {{"/KAVE"}, -1, -1, 0, -1, "out.kav"}, {{"out.kav", "M25/4010A"}}, outstations, {}, serialLccs},
        {"kave 6 rs485", {{"/KAVE"}, -1, -1, 2, 0, "out.k2v"}, {{"out.k2v", "M25/4020A"}}, outstations, {},
         serialLccs},
        {"kave 6 ip", {{"/KAVE"}, -1, -1, 2, 1, "out.ip"}, {{"out.ip", "M25/4210A"}}, outstations, {}, ipLccs},
        {"kave 8 ip", {{"/KAVE"}, -1, -1, 3, 1, "out.bcf"}, {{"out.bcf", "M25/4220A"}}, outstations, {}, ipLccs},
        {"vetra database rs485", {{"/VETRA"}, -1, -1, 1, 0, "out.cfg"}, {{"out.cfg", "M25/5030A"}}, signs, {}},
        {"vetra database ip", {{"/VETRA"}, -1, -1, 1, 1, "out.ip"}, {{"out.ip", "M25/5120B"}}, signs, {}},
        {"vetra text files", {{"/VETRA"}, -1, -1, 0, -1, "out.cfg"}, {{"out.cfg", "M25/1003A"}}, signs, {}},
        {"nardel database rs485", {{"/NARDEL"}, -1, -1, 1, 0, "out.cfg"},
         {{"out.cfg", "M25/5030A"}, {"out.cfg", "T1/WIGWAG"}}, with(signs, {"tunnel"}), serialTunnels},
        {"nardel database ip", {{"/NARDEL"}, -1, -1, 1, 1, "out.cfg", "out.ipc"},
         {{"out.cfg", "M25/5140B"}, {"out.cfg", "T1/LIGHT"}, {"out.ipc", "10.10.3.14"}}, with(signs, {"tunnel"}),
         ipTunnels},
        {"nardel text files", {{"/NARDEL"}, -1, -1, 0, -1, "out.cfg"}, {{"out.cfg", "M25/1006A"}}, signs, {}},
        {"tq40 rdk rs485", {{"/TQ40"}, -1, 0, -1, 0, "out.485"}, {{"out.485", "M25/5040A"}, {"out.485", "T1/BARRIER"}},
         rdk, serialTunnels},
        {"tq40 rdk ip", {{"/TQ40"}, -1, 0, -1, 1, "out.ip"}, {{"out.ip", "M25/5160B"}, {"out.ip", "T1/LIGHT"}},
         with(rdk, {"intelligent indicator"}), ipTunnels},
        {"tq40 as kave", {{"/TQ40"}, -1, 1, 1, -1, "out.kav"}, {{"out.kav", "M25/4010A"}}, outstations, {},
         serialLccs},
        {"tq40 as vetra", {{"/TQ40"}, -1, 2, 0, -1, "out.cfg"}, {{"out.cfg", "M25/1002A"}}, signs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseShippedCatalogue();
        CopySamples();
        RunToFinish(c.road);
        ASSERT_EQ(Page(), PageFinish);
        EXPECT_EQ(m_boxes.AllShown().size(), 0u) << (m_boxes.AllShown().empty() ? "" : m_boxes.AllShown()[0].text);
        EXPECT_EQ(m_kinds, c.kinds);
        EXPECT_EQ(m_tunnels, c.tunnels);
        if (!c.lccs.empty()) {
            EXPECT_EQ(m_lccs, c.lccs);
        }
        for (const auto& [file, text] : c.written) {
            const std::string content = ReadFile(m_folder.File(file));
            EXPECT_NE(content.find(text), std::string::npos) << file << ":\n" << content;
        }
    }
}
