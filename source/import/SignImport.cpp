#include "import/FormImport.h"

// Not built yet.
void FormImport::ImportMessageSigns() {}
void FormImport::ImportSignalSites() {}
