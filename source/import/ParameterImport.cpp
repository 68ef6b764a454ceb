#include "import/FormImport.h"

// Not built yet.
void FormImport::ImportSiteDefaults() {}
void FormImport::ImportLaneDefaults() {}
void FormImport::ImportOutstationDefaults() {}
