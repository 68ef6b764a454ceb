#pragma once
// The import half of the wizard form: the wizard state that the importers
// read and fill, the one database connection and table cursor, and every
// importer of the site database and of DEVICE.MSS and DEVICE.SIG. The form
// derives from it and supplies the caption, the status text and the buttons;
// tests derive from it to run the importers without a display.

#include "configuration/BexorRcc.h"
#include "configuration/ConfigType.h"
#include "configuration/SignRcc.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ColumnList;
class SignInfo;

// Whether Next, Back and Close are enabled.
struct NavigationState {
    bool next = false;
    bool back = false;
    bool close = false;
    bool operator==(const NavigationState&) const = default;
};

class FormImport {
public:
    explicit FormImport(SignInfo* signInfo);
    virtual ~FormImport();
    FormImport(const FormImport&) = delete;
    FormImport& operator=(const FormImport&) = delete;

    // What the window shows while a driver runs.
    virtual void SetCaption(const std::string& caption) = 0;
    // The simple text of the hidden status bar.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual NavigationState GetNavigationState() const = 0;
    virtual void SetNavigationState(const NavigationState& state) = 0;

    // Database access shared by the drivers and the table importers.
    bool OpenDatabase(const std::string& path);
    bool CheckDatabaseTables(std::string& message);
    bool OpenTable(const std::string& tableName);

    // The drivers: true when the database opened and holds every required
    // table; problems of single tables are shown by their importers.
    bool ImportBexorDatabase(const std::string& path);
    bool ImportSignDatabase(const std::string& path);

    // Column defaults through marker records in the temporary copy.
    void ReadDatabaseDefaults();

    // The detection-side network.
    void ImportControlOffices();
    void ImportLccs();
    void ImportTransponders();
    void ImportOutstations();
    void ImportSites();

    // The detection-side parameters.
    void ImportSiteDefaults();
    void ImportLaneDefaults();
    void ImportOutstationDefaults();
    void ImportQueueProtectionSignals();
    void ImportQueueProtectionSigns();
    void ImportCongestionMonitoringSignals();
    void ImportCongestionMonitoringSigns();

    // The signalling side.
    void ImportMessageSigns();
    void ImportSignalSites();
    void ImportSignals();
    void ImportTunnelDevices();
    void ImportAmbientLightMonitors();
    void ImportMetDetectors();

    // DEVICE.MSS and DEVICE.SIG; false after a fatal error in the file, which
    // has been shown.
    bool ImportMssFile(const std::string& fileName);
    bool ImportSigFile(const std::string& fileName);

    // Wizard state read and filled by the import, the page flow and the
    // writers.
    int m_loopCount = 32;
    BexorRcc m_bexorRcc;
    SignRcc m_signRcc;
    ConfigType m_configType = ConfigType::Vetra;
    TQ40Mode m_tq40Mode = TQ40Mode::RdkDevices;
    std::uint8_t m_ipConfig = 0; // 0 RS485, 1 IP
    SignInfo* m_pSignInfo = nullptr;
    bool m_hasComControlOffices = false;
    // The one database connection and table cursor of the import.
    std::unique_ptr<AdoConnection> m_pADOConnection = std::make_unique<AdoConnection>();
    std::unique_ptr<AdoTable> m_pADOTable = std::make_unique<AdoTable>();

protected:
    // The steps every table importer starts with. Opens the table and shows
    // the open-failure message when it cannot; an empty table ends the
    // importer too, with its message when `emptyIsError`. True when there are
    // rows to read.
    bool BeginTable(const std::string& tableName, bool emptyIsError);
    // Finds the fields of the importer's columns in the open table. True when
    // it has every required one; otherwise shows the message for the first
    // one it lacks.
    bool HasColumns(const std::string& tableName, ColumnList& columns);
    // Shows a message of the import in the error box.
    static void ShowImportError(const std::string& text);

    // The queue-protection and congestion-monitoring importers: adds the
    // bits of `mask` to the control byte of every site that a row names.
    void ImportSiteControlBits(const std::string& tableName, std::uint8_t mask);

private:
    // One step of a driver: the progress it shows, then its importer. A step
    // without an importer only shows its progress.
    struct ImportStep {
        int percent;
        const char* statusText;
        void (FormImport::*importer)();
    };
    // The frame both drivers share: buttons off and the progress caption while
    // the database is opened, checked and imported step by step; buttons and
    // caption restored however it ends.
    bool RunImportDriver(const std::string& path, const std::vector<ImportStep>& steps);
    // The tunnel-device, ALM and met-detector tables: one device of the
    // class per row, added through `add`.
    template <class Device>
    void ImportDeviceTable(const std::string& tableName, bool (SignRcc::*add)(Device*));
};

// A table's name as the import's messages write it: a name beginning with
// "tbl" has its first letter replaced by a TAB.
std::string TableMessageName(const std::string& tableName);
// What the user is told when a table cannot be opened.
std::string OpenFailureMessage(const std::string& tableName);
