#pragma once
// The wizard's one window: the wizard state that the importers and writers
// read (with FormImport's, the two network trees among it), the operations
// of the page flow, the list pages on which the user picks the part of the
// network to export, and the event handlers. The controls themselves are
// FormControls.

#include "configuration/BexorRcc.h"
#include "configuration/ConfigType.h"
#include "configuration/SignInfo.h"
#include "configuration/SignRcc.h"
#include "export/Exportfile.h"
#include "import/FormImport.h"
#include "platform/SysUtils.h"
#include "wizard/Application.h"
#include "wizard/FormControls.h"
#include "wizard/WizardFlow.h"

#include <QWidget>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ListBox;
class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class Qelm2Device;
struct OutputFileRule;
struct PageTexts;


// Page indices of m_pQelm2PageControl.
enum WizardPage : int {
    PageToolChoice = 0,
    PageTQ40Mode = 1,
    PageVersionOrSource = 2,
    PageLinkOrMss = 3,
    PageImport = 4,
    PageControlOffice = 5,
    PageLcc = 6,
    PageTransponder = 7,
    PageDevices = 8,
    PageExport = 9,
    PageExportIp = 10,
    PageFinish = 11,
};

class TFormMain : public QWidget, public FormImport, public FormControls {
    Q_OBJECT

public:
    // The program passes the process-wide catalogue and the executable's
    // folder; tests pass a catalogue and folder of their own.
    explicit TFormMain(QWidget* owner = nullptr, SignInfo* signInfo = SignInfo::Instance(),
                       const std::string& catalogueFolder = ExecutableDir());
    ~TFormMain() override;

    // Reads the switch of the first argument (the program's name not
    // included) and shows the first page.
    void FormCreate(const std::vector<std::string>& arguments);
    // The hidden status bar's text; the import and the page flow set it at
    // each step.
    void SetStatusText(const std::string& text) override;
    // The window's title, which shows an import's progress.
    void SetCaption(const std::string& caption) override;
    NavigationState GetNavigationState() const override;
    void SetNavigationState(const NavigationState& state) override;
    void ConfigurePagesForType();

    // Ends the program: leaves the event loop without closing the window (so
    // nothing asks whether to exit), or keeps it from starting.
    void TerminateApplication();
    bool TerminateRequested() const { return m_terminateRequested; }

    WizardFlow Flow() const;
    int ActivePageIndex() const;
    void ShowPage(int index);
    // True when the LCC page asks for an IP address: KAVE itself (not a TQ40
    // mode), BEXOR 8, IP.
    bool IsLccIpMode() const;

    // The list pages. Every fill appends to its list, which the caller has
    // emptied, records each item's device in m_listIndexMap, and preselects
    // the earlier choice.
    void FillBexorControlOfficeList(ListBox* list);
    void FillSignControlOfficeList(ListBox* list);
    void FillBexorLccList(ListBox* list);
    void FillSignLccList(ListBox* list);
    void FillBexorTransponderList(ListBox* list);
    void FillSignTransponderList(ListBox* list);
    void FillBexorOutstationList(ListBox* list);
    void FillSignDeviceList(ListBox* list);
    // The device of the first selected item in list order, or null.
    Qelm2Device* FindSelectedDevice(ListBox* list) const;
    // Writes each listed device's selection from its item.
    void CommitListSelection(ListBox* list);
    // KAVE flow: selects the chosen LCC alone, in the role of its item.
    void CommitLccSelection();

    void ShowControlOfficeDetails();
    void ShowLccDetails();
    void ShowTransponderDetails();
    void ShowOutstationDetails();
    void ShowSignDetails();

    // Enables Back and Next for the page shown.
    void UpdateNavigationButtons();

    // Copies the user's database byte for byte to a file beside it with the
    // extension ".TMP", replacing a file or link of that name (a link itself,
    // not the file it names) unless that is the database itself; true when
    // the copy, named in `copyName`, is complete, else why not in `reason`.
    bool CopyToTempFile(const std::string& fileName, std::string& copyName, std::string* reason = nullptr);
    // Deletes the temporary copy made on the import page, if it is still
    // there and still the file this run made; nothing else is ever deleted.
    void DeleteTempFile();
    // The two-character control-office code of a database file name
    // ("CO10..."), or empty text.
    static std::string GetControlOfficeCodeFromFileName(const std::string& path);
    // Removes from the signalling-side tree every MS3 sign of the chosen link
    // with no indicator attached at its geographic address; the report of
    // the removed signs with the question to go on, or empty text.
    std::string CheckMs3SignsHaveMatrixIndicators();
    // Tells the chosen tool's main window where the configuration file is.
    void NotifyParentApplication();
    // Asks whether to exit; on Yes the temporary copy goes.
    void FormCloseQuery(QObject* sender, bool& canClose);

    // Wizard state, read and set by the page flow, the importers and the
    // writers.
    std::string m_defaultFileText = "<Enter filename here>";
    // Item index of the list on the current list page to the device shown
    // there; it owns nothing and is cleared before every refill.
    std::map<int, Qelm2Device*> m_listIndexMap;
    std::uint8_t m_bexorVersion = 0; // 3, 4, 6 or 8
    InputSource m_inputSource = InputSource::TextFiles;
    // The files as the user named them: DEVICE.MSS on page 3, the database
    // or DEVICE.SIG on page 4, the output files on pages 9 and 10, each
    // taken from its edit when Next runs there.
    std::string m_mssFileName;
    std::string m_importFileName;
    std::string m_exportFileName;
    std::string m_ipExportFileName;
    bool m_switchGiven = false;
    // The temporary copy of the database, which the importers read and the
    // writers name as the source; empty when this run holds none.
    std::string m_tempFileName;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter and Escape that no control took: Next and Close, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    // A file-name edit that the keyboard leaves with a path the 8-bit texts
    // cannot hold says so.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The importers that page 4 runs, through which a test feeds trees of
    // its own: the flow's database driver, DEVICE.MSS and DEVICE.SIG.
    virtual bool RunDatabaseImport(const std::string& path);
    virtual bool RunMssImport(const std::string& path);
    virtual bool RunSigImport(const std::string& path);

private:
    void ConnectEvents();
    void ConfigureFlowPages(WizardFlow flow);
    // Sets the page texts of one set of the table (PageTexts.h).
    void ApplyPageTexts(const PageTexts& texts);

    // Runs an event handler with the given arguments; an exception it raises
    // is shown in the standard error box, and the wizard goes on.
    template <class Handler, class... Arguments>
    auto Guarded(Handler handler, Arguments... arguments)
    {
        return [this, handler, arguments...](auto&&...) {
            try {
                (this->*handler)(arguments...);
            } catch (const std::exception& error) {
                ShowException(error);
            }
        };
    }

    void m_pButtonNextClick();
    void m_pButtonBackClick();
    void m_pButtonCloseClick();
    void allUserClick();
    void m_pImportBrowseButtonClick(QObject* sender);
    void m_pExportBrowseButtonClick();
    void m_pExportIPBrowseButtonClick();
    // False, with the file dialogs' message in `error`, when the edit holds
    // a path with a character the 8-bit texts lack: in them it would name
    // another file, or none.
    bool IsUsablePath(QLineEdit* edit, std::string& error);
    void ReportUnusablePath(QLineEdit* edit);
    // Puts the path a dialog confirmed into its edit.
    void TakeChosenFile(QLineEdit* edit, const std::string& path);
    // Where the dialog of an edit opens: the folder of the path in the edit,
    // else the folder last used in this run.
    std::string DialogFolder(const QLineEdit* edit) const;
    // Keeps the folder of a file chosen or taken by Next for the next dialog.
    void NoteFolderOf(const std::string& fileName);

    // Next, by page and flow; a failed check leaves its message in `error`
    // and the wizard on its page.
    void NextOnToolChoice();
    void NextOnTQ40Mode();
    void NextOnListPage(int page, std::string& error);
    void NextInKaveFlow(int page, std::string& error);
    void NextInSignFlow(int page, std::string& error);
    void NextFinish();
    // Delivers the events waiting in the queue, dropping the user's input to
    // the form among them: input given while an import or an export ran is
    // not taken as the next step.
    void DiscardQueuedInput();
    // The rule of the file that page 9 (or page 10, `ipFile`) names on the
    // road chosen, or null.
    const OutputFileRule* OutputFileRuleOfRoad(bool ipFile) const;
    // Next on page 9 or 10: takes the file name from the page's edit; its
    // rule when the name has the extension the road needs, else null with
    // the message in `error`.
    const OutputFileRule* TakeOutputFile(bool ipFile, std::string& error);
    // The link type chosen on page 3; false when none is.
    bool TakeLinkType();
    // Pages 3 and 4 of the Vetra flow for the input source chosen on page 2.
    void PrepareInputPages(InputSource inputSource);
    // Page 4: a database in every flow, or DEVICE.MSS and DEVICE.SIG.
    void DatabaseSteps(const std::string& invalidFileMessage, std::string& error);
    void TextFileSteps(std::string& error);
    // The MS3 check after a signalling-side import, and its question; false
    // when the user declined to go on and the program is ending.
    bool Ms3CheckAccepted();
    void ShowImportedControlOffices();
    // The writers, run once page 11 is shown. A file that is not written
    // takes the wizard back to the page it was named on; an exception, to
    // the page Next was pressed on (`page`).
    void ExportKave(KaveFileKind kind, std::string& error);
    void ExportSign(int page, std::string& error);
    // The file that could not be written, or empty text.
    std::string WriteSignFiles();
    // The file the tree was read from, as the writers name it: the copy of
    // the database, or DEVICE.SIG.
    const std::string& SourceFileName() const;

    // Empties the map and both trees, for a new choice of tool.
    void ClearTrees();
    // Empties a list page's list and the map, fills the list from the flow's
    // tree and shows its pane.
    void RefillList(ListBox* list, void (TFormMain::*kaveFill)(ListBox*), void (TFormMain::*signFill)(ListBox*));
    void RefillControlOfficeList();
    void RefillLccList();
    void RefillTransponderList();
    void RefillDeviceList();

    void m_pControlOfficeListBoxClick();
    void m_pLccListBoxClick();
    void m_pTprListBoxClick();
    void m_pDevListBoxClick();

    // Adds an item and its map entry; returns the item's index.
    int AddListItem(ListBox* list, const std::string& text, Qelm2Device* device, bool preselect);
    bool LinkMatches(const Qelm2Device& device) const;
    // The role the KAVE LCC list's item stands for (LccSingle, LccMaster or LccSlave); single for an
    // item of another list.
    std::uint8_t LccItemRole(int index) const;

    // Wizard state of the form's own.
    bool m_terminateRequested = false;
    // The unusable path each file-name edit last reported, so that leaving
    // it again says nothing new.
    std::map<const QLineEdit*, QString> m_reportedPaths;
    // The folder of the file last chosen in a dialog or taken by Next, or
    // empty.
    std::string m_lastFolder;
    // Item index of the KAVE LCC list to the role that item stands for,
    // recorded by its fill beside m_listIndexMap.
    std::map<int, std::uint8_t> m_lccItemRoles;
};
