#include "WizardFixture.h"

#include "platform/qt/RadioGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Visible when its page is shown.
bool Shown(const QWidget* widget)
{
    const QWidget* page = widget;
    while (page->parentWidget() && !qobject_cast<QStackedWidget*>(page->parentWidget()))
        page = page->parentWidget();
    return widget->isVisibleTo(page);
}

struct FlowPages {
    const char* name;
    ConfigType configType;
    TQ40Mode tq40Mode;
    bool kave; // else a signalling-side flow
    const char* bexorPrompt;
    bool versionShown, sourceShown;
    bool mssGroupShown;
    const char* importPrompt;
    const char* importCaption;
    const char* fileHint;
    const char* transponderPrompt;
    const char* devicePrompt;
};

const FlowPages Flows[] = {
    {"KAVE", ConfigType::Kave, TQ40Mode::RdkDevices, true, "Please select the required version of BEXOR:", true, false,
     false, "Please select RAV TILM Site Data database to be imported:", " RAV TILM Site Data ",
     "This edit box requires the path directory and file name of the database",
     "Please select which Transponders you wish to import:",
     "Please select which BEXOR Outstations you wish to import:"},
    {"TQ40 KAVE", ConfigType::TQ40, TQ40Mode::Kave, true, "Please select the required version of BEXOR:", true, false,
     false, "Please select RAV TILM Site Data database to be imported:", " RAV TILM Site Data ",
     "This edit box requires the path directory and file name of the database",
     "Please select which Transponders you wish to import:",
     "Please select which BEXOR Outstations you wish to import:"},
    {"Vetra", ConfigType::Vetra, TQ40Mode::RdkDevices, false, "Please select the required input data source:", false,
     true, true, "Please select the 'DEVICE.SIG' file to be imported:", " SIG File ",
     "This edit box requires the path directory and file name of the SIG file",
     "Please select which Transponder you wish to import:", "Please select which signs you wish to import:"},
    {"Nardel", ConfigType::Nardel, TQ40Mode::RdkDevices, false, "Please select the required input data source:",
     false, true, true, "Please select the 'DEVICE.SIG' file to be imported:", " SIG File ",
     "This edit box requires the path directory and file name of the SIG file",
     "Please select which Transponder you wish to import:", "Please select which signs you wish to import:"},
    {"TQ40 Vetra", ConfigType::TQ40, TQ40Mode::Vetra, false, "Please select the required input data source:", false,
     true, true, "Please select the 'DEVICE.SIG' file to be imported:", " SIG File ",
     "This edit box requires the path directory and file name of the SIG file",
     "Please select which Transponder you wish to import:", "Please select which signs you wish to import:"},
    // The RDK flow skips page 2 and leaves its prompt as it was.
    {"TQ40 RDK", ConfigType::TQ40, TQ40Mode::RdkDevices, false, "Please select the required version of BEXOR:", false,
     false, false, "Please select RAV TILM Site Data database to be imported:", " RAV TILM Site Data ",
     "This edit box requires the path directory and file name of the database",
     "Please select which Transponder you wish to import:", "Please select which devices you wish to import:"},
};

} // namespace

TEST_F(WizardTest, ConfigurePagesForEachFlow)
{
    for (const FlowPages& f : Flows) {
        TFormMain form(nullptr, &m_signInfo, m_folder.Path().string());
        form.m_configType = f.configType;
        form.m_tq40Mode = f.tq40Mode;
        form.ConfigurePagesForType();
        SCOPED_TRACE(f.name);

        EXPECT_EQ(Text(form.m_pLabelBexorVers), f.bexorPrompt);
        EXPECT_EQ(Shown(form.m_pBexorVerRadioGroup), f.versionShown);
        EXPECT_EQ(Shown(form.m_pInputSourceRadioGroup), f.sourceShown);
        EXPECT_EQ(form.m_pBexorVerRadioGroup->ItemIndex(), f.versionShown ? 3 : -1);
        EXPECT_EQ(form.m_pInputSourceRadioGroup->ItemIndex(), f.sourceShown ? 0 : -1);

        EXPECT_TRUE(Shown(form.m_pConfigTypeRadioGroup));
        EXPECT_EQ(form.m_pConfigTypeRadioGroup->ItemIndex(), 0);
        EXPECT_EQ(Shown(form.m_pMSSImportGroup), f.mssGroupShown);
        EXPECT_EQ(Text(form.m_pMSSEdit), f.mssGroupShown ? "<Enter filename here>" : "");
        EXPECT_EQ(Text(form.m_pConfigTypeMSSLabel), "Please select the required configuration type:");

        EXPECT_EQ(Text(form.m_pFileImportLabel), f.importPrompt);
        EXPECT_EQ(form.m_pImportGroup->title().toStdString(), f.importCaption);
        EXPECT_EQ(Text(form.m_pFileEdit), "<Enter filename here>");
        EXPECT_EQ(form.m_pFileEdit->toolTip().toStdString(), f.fileHint);

        EXPECT_TRUE(Shown(form.m_pCoElecAddEdit));
        EXPECT_EQ(Shown(form.m_pCoDetail1Edit), f.kave);
        EXPECT_EQ(Shown(form.m_pCoIssueNoLabel), f.kave);
        EXPECT_FALSE(form.m_pControlOfficeListBox->MultiSelect());

        EXPECT_FALSE(form.m_pLccListBox->MultiSelect());
        EXPECT_TRUE(Shown(form.m_pLccElecAddEdit));
        EXPECT_EQ(Shown(form.m_pLccGeogAddEdit), f.kave);
        EXPECT_EQ(Shown(form.m_pLccTypeLabel), f.kave);
        EXPECT_FALSE(Shown(form.m_pIPAddressEdit)) << "no BEXOR version is chosen yet";

        EXPECT_EQ(Text(form.m_pTprLabel), f.transponderPrompt);
        EXPECT_EQ(form.m_pTprListBox->MultiSelect(), f.kave);
        EXPECT_TRUE(Shown(form.m_pTprElecAddLabel));
        EXPECT_EQ(Shown(form.m_pTprGeogAddEdit), f.kave);

        EXPECT_EQ(Text(form.m_pOsLabel), f.devicePrompt);
        EXPECT_TRUE(form.m_pDevListBox->MultiSelect());
        EXPECT_EQ(form.m_pDeviceGroupBox->title().toStdString(), f.kave ? " Outstation Details " : " Sign Details ");
        EXPECT_EQ(Text(form.m_pDetail1Label), f.kave ? "Comm Flag:" : "TB Type:");
        EXPECT_EQ(Text(form.m_pDetail2Label), f.kave ? "Reporting Offset:" : "QNL Mnemonic:");
        for (const QWidget* row : {form.m_pElecAddEdit, form.m_pGeogAddEdit, form.m_pDetail1Edit, form.m_pDetail2Edit})
            EXPECT_TRUE(Shown(row));

        EXPECT_EQ(Text(form.m_pExportFileEdit), "<Enter filename here>");
        EXPECT_EQ(Text(form.m_pExportIPFileEdit), f.kave ? "" : "<Enter filename here>");
    }
}

TEST_F(WizardTest, ConfigurePagesOnlyWhereTheToolOrModeIsChosen)
{
    m_form->m_configType = ConfigType::TQ40;
    m_form->m_tq40Mode = TQ40Mode::NotChosen;
    m_form->ConfigurePagesForType();
    EXPECT_EQ(m_form->m_pTQ40ModeRadioGroup->ItemIndex(), 0);
    EXPECT_EQ(m_form->m_pConfigRadioGroup->ItemIndex(), -1);
    EXPECT_EQ(Text(m_form->m_pFileEdit), "");

    m_form->m_configType = static_cast<ConfigType>(5);
    m_form->ConfigurePagesForType();
    EXPECT_EQ(m_form->m_pConfigRadioGroup->ItemIndex(), -1);
    EXPECT_EQ(Text(m_form->m_pFileEdit), "");
    EXPECT_EQ(Text(m_form->m_pOsLabel), "");
}

TEST_F(WizardTest, LccIpRowOnlyForKaveItselfWithBexor8OverIp)
{
    struct Case { ConfigType configType; TQ40Mode mode; std::uint8_t version, ip; bool shown; } cases[] = {
        {ConfigType::Kave, TQ40Mode::RdkDevices, 8, 1, true},
        {ConfigType::Kave, TQ40Mode::RdkDevices, 8, 0, false},
        {ConfigType::Kave, TQ40Mode::RdkDevices, 6, 1, false},
        {ConfigType::TQ40, TQ40Mode::Kave, 8, 1, false},
    };
    for (const Case& c : cases) {
        m_form->m_configType = c.configType;
        m_form->m_tq40Mode = c.mode;
        m_form->m_bexorVersion = c.version;
        m_form->m_ipConfig = c.ip;
        EXPECT_EQ(m_form->IsLccIpMode(), c.shown);
        m_form->ConfigurePagesForType();
        EXPECT_EQ(Shown(m_form->m_pIPAddressEdit), c.shown);
        EXPECT_EQ(Shown(m_form->m_pIPAddressLabel), c.shown);
    }
}
