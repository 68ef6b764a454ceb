// The two database import drivers: open the copy, check its tables, then run
// the table importers in the order that builds the tree, with the progress in
// the form's caption and the buttons off while they work.

#include "import/FormImport.h"

#include "platform/SysUtils.h"

namespace {

constexpr char kCaption[] = "QELM2 Configuration Builder";

std::string ProgressCaption(int percent)
{
    return std::string(kCaption) + " - Importing Database (" + IntToStr(percent) + "%)";
}

} // namespace

bool FormImport::RunImportDriver(const std::string& path, const std::vector<ImportStep>& steps)
{
    const NavigationState noted = GetNavigationState();
    SetNavigationState({});
    SetCaption(ProgressCaption(0));
    auto restore = [&] {
        SetNavigationState(noted);
        SetCaption(kCaption);
    };

    auto guarded = [&] {
        if (!OpenDatabase(path)) {
            ShowImportError("File is not a valid RAV TILM Site Data database.");
            return false;
        }
        SetCaption(ProgressCaption(10));
        std::string message;
        if (!CheckDatabaseTables(message)) {
            ShowImportError(message);
            m_pADOConnection->Close();
            return false;
        }
        for (const ImportStep& step : steps) {
            SetCaption(ProgressCaption(step.percent));
            if (step.statusText)
                SetStatusText(step.statusText);
            if (step.importer)
                (this->*step.importer)();
        }
        SetCaption(ProgressCaption(100));
        m_pADOConnection->Close();
        return true;
    };

    bool imported = false;
    try {
        imported = guarded();
    } catch (...) {
        // The error still ends the import and reaches the wizard, which shows
        // it; the connection stays open until the next import opens one.
        restore();
        throw;
    }
    restore();
    return imported;
}

bool FormImport::ImportBexorDatabase(const std::string& path)
{
    return RunImportDriver(path, {
        {20, "Creating default record sets: ", &FormImport::ReadDatabaseDefaults},
        {30, "Importing control offices: ", &FormImport::ImportControlOffices},
        {40, "Importing lccs: ", &FormImport::ImportLccs},
        {50, "Importing transponders: ", &FormImport::ImportTransponders},
        {60, "Importing outstations: ", &FormImport::ImportOutstations},
        {70, "Importing sites: ", &FormImport::ImportSites},
        {80, "Importing site defaults: ", &FormImport::ImportSiteDefaults},
        {90, "Importing lane defaults: ", &FormImport::ImportLaneDefaults},
        {92, "Importing outstation defaults: ", &FormImport::ImportOutstationDefaults},
        {94, "Importing queue protection signals: ", &FormImport::ImportQueueProtectionSignals},
        {96, "Importing queue protection signs: ", &FormImport::ImportQueueProtectionSigns},
        {98, "Importing congestion monitoring signals: ", &FormImport::ImportCongestionMonitoringSignals},
        {99, "Importing congestion monitoring signs: ", &FormImport::ImportCongestionMonitoringSigns},
    });
}

bool FormImport::ImportSignDatabase(const std::string& path)
{
    const bool rdkDevices = m_configType == ConfigType::TQ40 && m_tq40Mode == TQ40Mode::RdkDevices;
    const bool tunnelDevices = rdkDevices || m_configType == ConfigType::Nardel;
    std::vector<ImportStep> steps = {
        {20, "Importing message signs: ", &FormImport::ImportMessageSigns},
        {35, "Importing signals site data: ", &FormImport::ImportSignalSites},
        {45, "Importing signals: ", &FormImport::ImportSignals},
        // The captions of 60% and 80% show in every flow.
        tunnelDevices ? ImportStep{60, "Importing tunnel devices: ", &FormImport::ImportTunnelDevices}
                      : ImportStep{60, nullptr, nullptr},
        rdkDevices ? ImportStep{80, "Importing ambient light monitors: ", &FormImport::ImportAmbientLightMonitors}
                   : ImportStep{80, nullptr, nullptr},
    };
    if (rdkDevices)
        steps.push_back({90, "Importing met detectors: ", &FormImport::ImportMetDetectors});
    return RunImportDriver(path, steps);
}
