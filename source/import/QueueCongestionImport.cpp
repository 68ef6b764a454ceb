#include "import/FormImport.h"

// Not built yet.
void FormImport::ImportQueueProtectionSignals() {}
void FormImport::ImportQueueProtectionSigns() {}
void FormImport::ImportCongestionMonitoringSignals() {}
void FormImport::ImportCongestionMonitoringSigns() {}
