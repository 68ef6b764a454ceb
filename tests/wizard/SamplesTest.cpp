#include "FlowFixture.h"

#include "samples/SampleFiles.h"

namespace {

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
// check raise no message, and each file written holds the devices of its
// link.
TEST_F(SamplesTest, EveryRoadWritesItsFilesFromTheSamples)
{
    struct Case {
        const char* name;
        Road road;
        std::vector<std::pair<std::string, std::string>> written; // file, a text it holds
    } cases[] = {
        {"kave 3", {{"/KAVE"}, -1, -1, 0, -1, "out.kav"}, {{"out.kav", "M25/4010A"}}},
        {"kave 6 rs485", {{"/KAVE"}, -1, -1, 2, 0, "out.k2v"}, {{"out.k2v", "M25/4020A"}}},
        {"kave 6 ip", {{"/KAVE"}, -1, -1, 2, 1, "out.ip"}, {{"out.ip", "M25/4210A"}}},
        {"kave 8 ip", {{"/KAVE"}, -1, -1, 3, 1, "out.bcf"}, {{"out.bcf", "M25/4220A"}}},
        {"vetra database rs485", {{"/VETRA"}, -1, -1, 1, 0, "out.cfg"}, {{"out.cfg", "M25/5030A"}}},
        {"vetra database ip", {{"/VETRA"}, -1, -1, 1, 1, "out.ip"}, {{"out.ip", "M25/5120B"}}},
        {"vetra text files", {{"/VETRA"}, -1, -1, 0, -1, "out.cfg"}, {{"out.cfg", "M25/1003A"}}},
        {"nardel database ip", {{"/NARDEL"}, -1, -1, 1, 1, "out.cfg", "out.ipc"},
         {{"out.cfg", "M25/5140B"}, {"out.ipc", "10.10.3.14"}}},
        {"nardel text files", {{"/NARDEL"}, -1, -1, 0, -1, "out.cfg"}, {{"out.cfg", "M25/1006A"}}},
        {"tq40 rdk rs485", {{"/TQ40"}, -1, 0, -1, 0, "out.485"}, {{"out.485", "M25/5040A"}}},
        {"tq40 rdk ip", {{"/TQ40"}, -1, 0, -1, 1, "out.ip"}, {{"out.ip", "M25/5160B"}}},
        {"tq40 as kave", {{"/TQ40"}, -1, 1, 1, -1, "out.kav"}, {{"out.kav", "M25/4010A"}}},
        {"tq40 as vetra", {{"/TQ40"}, -1, 2, 0, -1, "out.cfg"}, {{"out.cfg", "M25/1002A"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        UseShippedCatalogue();
        CopySamples();
        RunToFinish(c.road);
        ASSERT_EQ(Page(), PageFinish);
        EXPECT_EQ(m_boxes.AllShown().size(), 0u) << (m_boxes.AllShown().empty() ? "" : m_boxes.AllShown()[0].text);
        for (const auto& [file, text] : c.written) {
            const std::string content = ReadFile(m_folder.File(file));
            EXPECT_NE(content.find(text), std::string::npos) << file << ":\n" << content;
        }
    }
}
