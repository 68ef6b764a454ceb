#pragma once
// The page texts that change with the flow and the input source, in one
// table: prompts, captions, hints and pane labels. A null text is one that
// the set leaves as it stands.

// The sets of texts, by what chose them.
enum class PageTextSet {
    KaveFlow,       // the KAVE flow configured
    RdkFlow,        // the TQ40 RDK flow configured
    VetraFlow,      // the Vetra flow configured, before its input source
    VetraTextFiles, // Next on page 2 chose DEVICE.MSS and DEVICE.SIG
    VetraDatabase,  // Next on page 2 chose the site database
};

struct PageTexts {
    const char* versionOrSourcePrompt; // page 2, m_pLabelBexorVers
    const char* linkOrMssPrompt;       // page 3, m_pConfigTypeMSSLabel
    const char* mssEditHint;           // page 3, m_pMSSEdit
    const char* importPrompt;          // page 4, m_pFileImportLabel
    const char* importCaption;         // page 4, m_pImportGroup
    const char* importEditHint;        // page 4, m_pFileEdit
    const char* transponderPrompt;     // page 7, m_pTprLabel
    const char* devicePrompt;          // page 8, m_pOsLabel
    const char* devicePaneCaption;     // page 8, m_pDeviceGroupBox
    const char* detail1Label;          // page 8, m_pDetail1Label
    const char* detail2Label;          // page 8, m_pDetail2Label
};

const PageTexts& PageTextsFor(PageTextSet set);

// The link-type prompt of page 3, which the page also starts with.
extern const char* const LinkTypePrompt;
