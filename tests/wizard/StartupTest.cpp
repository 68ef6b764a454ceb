#include "WizardFixture.h"

#include "platform/Exception.h"
#include "platform/qt/RadioGroup.h"
#include "support/QtTestApplication.h"
#include "wizard/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

TEST_F(WizardTest, CommandLineChoosesTheToolAndTheFirstPage)
{
    struct Case {
        std::vector<std::string> arguments;
        int page;
        const char* chosenGroup;
        ConfigType configType;
        TQ40Mode tq40Mode;
        bool switchGiven;
    } cases[] = {
        {{}, PageToolChoice, "m_pConfigRadioGroup", ConfigType::NotChosen, TQ40Mode::RdkDevices, false},
        {{"/kave"}, PageVersionOrSource, "m_pBexorVerRadioGroup", ConfigType::Kave, TQ40Mode::RdkDevices, true},
        {{"/KAVE", "x"}, PageVersionOrSource, "m_pBexorVerRadioGroup", ConfigType::Kave, TQ40Mode::RdkDevices, true},
        {{"/Vetra"}, PageVersionOrSource, "m_pInputSourceRadioGroup", ConfigType::Vetra, TQ40Mode::RdkDevices, true},
        {{"/NARDEL"}, PageVersionOrSource, "m_pInputSourceRadioGroup", ConfigType::Nardel, TQ40Mode::RdkDevices, true},
        {{"/TQ40"}, PageTQ40Mode, "m_pTQ40ModeRadioGroup", ConfigType::TQ40, TQ40Mode::NotChosen, true},
        {{"/FOO"}, PageToolChoice, "m_pConfigRadioGroup", ConfigType::NotChosen, TQ40Mode::RdkDevices, false},
        {{"KAVE"}, PageToolChoice, "m_pConfigRadioGroup", ConfigType::NotChosen, TQ40Mode::RdkDevices, false},
        {{"", "/KAVE"}, PageToolChoice, "m_pConfigRadioGroup", ConfigType::NotChosen, TQ40Mode::RdkDevices, false},
    };
    for (const Case& c : cases) {
        TFormMain form(nullptr, &m_signInfo, m_folder.Path().string());
        form.FormCreate(c.arguments);
        const std::string where = c.arguments.empty() ? "no arguments" : c.arguments.front();
        EXPECT_EQ(form.ActivePageIndex(), c.page) << where;
        EXPECT_EQ(form.m_configType, c.configType) << where;
        EXPECT_EQ(form.m_tq40Mode, c.tq40Mode) << where;
        EXPECT_EQ(form.m_switchGiven, c.switchGiven) << where;
        // The first item is chosen for the tool and the TQ40 mode, the last
        // version ("BEXOR 8.x") for KAVE, and nothing on the other groups.
        for (const RadioGroup* group : form.findChildren<RadioGroup*>()) {
            int expected = -1;
            if (group->objectName() == QLatin1String(c.chosenGroup))
                expected = group == form.m_pBexorVerRadioGroup ? 3 : 0;
            if (group == form.m_pConfigTypeRadioGroup && c.page == PageVersionOrSource)
                expected = 0;
            EXPECT_EQ(group->ItemIndex(), expected) << where << " " << group->objectName().toStdString();
        }
        EXPECT_FALSE(form.m_pButtonBack->isEnabled()) << where;
    }
    EXPECT_TRUE(m_boxes.AllShown().empty());
}

TEST_F(WizardTest, WithoutSwitchTheFinishPageSaysCloseOrFinish)
{
    const QString original = m_form->m_pFinishLabel2->text();
    EXPECT_EQ(original.toStdString(),
              "Click \"Finish\" to update the parent application and exit or \"Close\" to exit without updating.");
    m_form->FormCreate({"/KAVE"});
    EXPECT_EQ(m_form->m_pFinishLabel2->text(), original);
    m_form->FormCreate({});
    EXPECT_EQ(m_form->m_pFinishLabel2->text().toStdString(),
              "Please select the Close or Finish button to close the application.");
}

TEST_F(WizardTest, FormStartsWithItsCaptionControlsAndState)
{
    EXPECT_EQ(m_form->windowTitle().toStdString(), "QELM2 Configuration Builder");
    EXPECT_EQ(m_form->m_pQelm2PageControl->count(), 12);
    EXPECT_EQ(m_form->m_pVersionLabel->text().toStdString(), "Version: 1.21");
    EXPECT_TRUE(m_form->m_pButtonNext->font().bold());
    EXPECT_FALSE(m_form->m_pButtonNext->isEnabled());
    EXPECT_TRUE(m_form->m_pButtonClose->isEnabled());
    EXPECT_TRUE(m_form->m_pStatusBar->isHidden());
    m_form->SetStatusText("Importing tblCo");
    EXPECT_EQ(m_form->m_pStatusBar->currentMessage().toStdString(), "Importing tblCo");
    EXPECT_TRUE(m_form->m_pStatusBar->isHidden());
    EXPECT_EQ(m_form->m_loopCount, 32);
    EXPECT_EQ(m_form->m_defaultFileText, "<Enter filename here>");
    EXPECT_EQ(m_form->m_pSignInfo, &m_signInfo);
    EXPECT_EQ(m_signInfo.GetQnlMnemonic(420), "EMI420");
    EXPECT_FALSE(m_form->m_pADOConnection->LoginPrompt());
}

// A dialog's border with only the system menu and the close button: the
// window keeps the size its pages need in the font shown, at least the
// design's, and cannot be resized, minimised or maximised.
TEST_F(WizardTest, TheWindowIsAFixedDialogWithOnlyACloseButton)
{
    const Qt::WindowFlags flags = m_form->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(flags.testFlag(hint)) << hint;
    for (Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowContextHelpButtonHint, Qt::WindowShadeButtonHint})
        EXPECT_FALSE(flags.testFlag(hint)) << hint;
    EXPECT_EQ(m_form->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(m_form->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    m_form->show();
    const QSize size = m_form->size();
    EXPECT_EQ(m_form->minimumSize(), size);
    EXPECT_EQ(m_form->maximumSize(), size);
    EXPECT_GE(size.width(), 466);
    EXPECT_GE(size.height(), 305);
    const QSize needed = m_form->layout()->minimumSize();
    EXPECT_GE(size.width(), needed.width());
    EXPECT_GE(size.height(), needed.height());
}

namespace {

// Runs the program's start-up with a form on the catalogue of `folder`, and
// tells whether the wizard was shown and whether the event loop ran.
struct StartupRun {
    bool shown = false;
    bool loopRan = false;
    int result = -1;
};

class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(bool& shown) : m_shown(shown) {}
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TFormMain*>(object))
            m_shown = true;
        return false;
    }

private:
    bool& m_shown;
};

StartupRun RunStartup(const std::vector<std::string>& arguments,
                      const std::function<std::unique_ptr<TFormMain>()>& createForm)
{
    StartupRun run;
    ShowWatcher watcher(run.shown);
    qApp->installEventFilter(&watcher);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&run] {
        run.loopRan = true;
        QCoreApplication::exit(0);
    });
    timer.start(0);
    run.result = RunWizard(arguments, createForm);
    qApp->removeEventFilter(&watcher);
    return run;
}

} // namespace

TEST_F(WizardTest, StartupShowsTheWizardAndRunsTheLoop)
{
    const StartupRun run = RunStartup({"/TQ40"}, [this] {
        return std::make_unique<TFormMain>(nullptr, &m_signInfo, m_folder.Path().string());
    });
    EXPECT_TRUE(run.shown);
    EXPECT_TRUE(run.loopRan);
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(m_boxes.AllShown().empty());
}

TEST_F(WizardTest, CatalogueMissingOrMalformedEndsBeforeTheWizardIsShown)
{
    struct Case {
        const char* catalogue; // null: no file
        const char* message;
    } cases[] = {
        {nullptr, "CSV configuration file could not be loaded. Click OK to close the application."},
        {"EMS, 10, EMS2X16, 2X16, 2, 16, TRUE, 9, 219\nXYZ, 1\n", "CSV File Error - unknown sign type at line 2"},
    };
    for (const Case& c : cases) {
        TempDir folder;
        if (c.catalogue)
            WriteFile(folder.File("SignInfo.csv"), c.catalogue);
        SignInfo catalogue;
        m_boxes.Clear();
        const StartupRun run = RunStartup({"/KAVE"}, [&] {
            return std::make_unique<TFormMain>(nullptr, &catalogue, folder.Path().string());
        });
        EXPECT_FALSE(run.shown) << c.message;
        EXPECT_FALSE(run.loopRan) << c.message;
        EXPECT_EQ(run.result, 0);
        ASSERT_EQ(m_boxes.AllShown().size(), 1u) << c.message;
        EXPECT_EQ(m_boxes.AllShown()[0].caption, "Error");
        EXPECT_EQ(m_boxes.AllShown()[0].text, c.message);
    }
}

TEST_F(WizardTest, ExceptionsAreShownInTheStandardErrorBox)
{
    const StartupRun run = RunStartup({}, []() -> std::unique_ptr<TFormMain> {
        throw EConvertError("'x' is not a valid integer value");
    });
    EXPECT_FALSE(run.shown);
    EXPECT_EQ(run.result, 0);
    ShowException(std::runtime_error("plain"));
    ASSERT_EQ(m_boxes.AllShown().size(), 2u);
    EXPECT_EQ(m_boxes.AllShown()[0].caption, "QELM2 Configuration Builder");
    EXPECT_EQ(m_boxes.AllShown()[0].text, "'x' is not a valid integer value");
    EXPECT_FALSE(m_boxes.AllShown()[0].question);
    EXPECT_EQ(m_boxes.AllShown()[1].text, "plain");
}

TEST_F(WizardTest, TerminatingLeavesTheLoopWithoutClosingTheWindow)
{
    int closeEvents = 0;
    class CloseCounter : public QObject {
    public:
        explicit CloseCounter(int& count) : m_count(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                ++m_count;
            return false;
        }

    private:
        int& m_count;
    } counter(closeEvents);
    m_form->installEventFilter(&counter);
    m_form->show();
    QTimer::singleShot(0, m_form.get(), [this] { m_form->TerminateApplication(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(m_form->TerminateRequested());
    EXPECT_EQ(closeEvents, 0) << "a close event would ask whether to exit";
    EXPECT_TRUE(m_form->isVisible());
}
