#pragma once
// The controls of the wizard's window, under the names the rest of the
// program knows them by, and their construction: the twelve pages in a
// stack with hidden tabs, the detail panes of the list pages, and the
// buttons below. What the controls do is the form's (mainform.h).

#include "platform/FileDialog.h"

#include <memory>

class ListBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QWidget;
class RadioGroup;

struct FormControls {
    // Builds every control inside `form`, with the captions, items and hints
    // they have before the pages are configured for a flow.
    void CreateControls(QWidget* form);

    QStackedWidget* m_pQelm2PageControl = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    QPushButton* m_pButtonClose = nullptr;
    QPushButton* m_pButtonBack = nullptr;
    QPushButton* m_pButtonNext = nullptr;
    QStatusBar* m_pStatusBar = nullptr;

    QWidget* m_pTabNoSwitch = nullptr;
    QLabel* m_pWelcomeLabel = nullptr;
    RadioGroup* m_pConfigRadioGroup = nullptr;

    QWidget* m_pTabTQ40Mode = nullptr;
    QLabel* m_pLabelTQ40Mode = nullptr;
    RadioGroup* m_pTQ40ModeRadioGroup = nullptr;

    QWidget* m_pTabVerSwitch = nullptr;
    QLabel* m_pLabelBexorVers = nullptr;
    RadioGroup* m_pBexorVerRadioGroup = nullptr;
    RadioGroup* m_pInputSourceRadioGroup = nullptr;

    QWidget* m_pTabConfigTypeSelect = nullptr;
    QLabel* m_pConfigTypeMSSLabel = nullptr;
    RadioGroup* m_pConfigTypeRadioGroup = nullptr;
    QGroupBox* m_pMSSImportGroup = nullptr;
    QLineEdit* m_pMSSEdit = nullptr;
    QPushButton* m_pMSSBrowseButton = nullptr;

    QWidget* m_pTabImportSelect = nullptr;
    QLabel* m_pFileImportLabel = nullptr;
    QGroupBox* m_pImportGroup = nullptr;
    QLineEdit* m_pFileEdit = nullptr;
    QPushButton* m_pImportBrowseButton = nullptr;

    QWidget* m_pTabCoSelect = nullptr;
    QLabel* m_pCoLabel = nullptr;
    ListBox* m_pControlOfficeListBox = nullptr;
    QGroupBox* m_pCoGroupBox = nullptr;
    QLabel* m_pCoElecAddLabel = nullptr;
    QLineEdit* m_pCoElecAddEdit = nullptr;
    QLabel* m_pCoDetail1Label = nullptr;
    QLineEdit* m_pCoDetail1Edit = nullptr;
    QLabel* m_pCoIssueNoLabel = nullptr;
    QLineEdit* m_pCoIssueNoEdit = nullptr;

    QWidget* m_pTabLccSelect = nullptr;
    QLabel* m_pLccLabel = nullptr;
    ListBox* m_pLccListBox = nullptr;
    QGroupBox* m_pLccGroupBox = nullptr;
    QLabel* m_pLccGeogAddLabel = nullptr;
    QLineEdit* m_pLccGeogAddEdit = nullptr;
    QLabel* m_pLccElecAddLabel = nullptr;
    QLineEdit* m_pLccElecAddEdit = nullptr;
    QLabel* m_pLccTypeLabel = nullptr;
    QLineEdit* m_pLccTypeEdit = nullptr;
    QLabel* m_pIPAddressLabel = nullptr;
    QLineEdit* m_pIPAddressEdit = nullptr;

    QWidget* m_pTabTprSelect = nullptr;
    QLabel* m_pTprLabel = nullptr;
    ListBox* m_pTprListBox = nullptr;
    QGroupBox* m_pTprGroupBox = nullptr;
    QLabel* m_pTprElecAddLabel = nullptr;
    QLineEdit* m_pTprElecAddEdit = nullptr;
    QLabel* m_pTprGeogAddLabel = nullptr;
    QLineEdit* m_pTprGeogAddEdit = nullptr;

    QWidget* m_pTabOsSelect = nullptr;
    QLabel* m_pOsLabel = nullptr;
    ListBox* m_pDevListBox = nullptr;
    QGroupBox* m_pDeviceGroupBox = nullptr;
    QLabel* m_pElecAddLabel = nullptr;
    QLineEdit* m_pElecAddEdit = nullptr;
    QLabel* m_pGeogAddLabel = nullptr;
    QLineEdit* m_pGeogAddEdit = nullptr;
    QLabel* m_pDetail1Label = nullptr;
    QLineEdit* m_pDetail1Edit = nullptr;
    QLabel* m_pDetail2Label = nullptr;
    QLineEdit* m_pDetail2Edit = nullptr;

    QWidget* m_pTabExport = nullptr;
    QLabel* m_pExportLabel = nullptr;
    QGroupBox* m_pGroupBoxExport = nullptr;
    QLineEdit* m_pExportFileEdit = nullptr;
    QPushButton* m_pExportBrowseButton = nullptr;

    QWidget* m_pTabExportIP = nullptr;
    QLabel* m_pExportIPLabel = nullptr;
    QGroupBox* m_pGroupBoxExportIP = nullptr;
    QLineEdit* m_pExportIPFileEdit = nullptr;
    QPushButton* m_pExportIPBrowseButton = nullptr;

    QWidget* m_pTabFinish = nullptr;
    QLabel* m_pFinishLabel = nullptr;
    QLabel* m_pFinishLabel2 = nullptr;

    std::unique_ptr<FileDialog> m_pOpenDialog;
    std::unique_ptr<FileDialog> m_pSaveDialog;

private:
    void CreateToolPages();
    void CreateFilePages();
    void CreateListPages();
    void CreateExportPages();
};
