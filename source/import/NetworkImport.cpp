#include "import/FormImport.h"

// Not built yet.
void FormImport::ImportControlOffices() {}
void FormImport::ImportLccs() {}
void FormImport::ImportTransponders() {}
void FormImport::ImportOutstations() {}
void FormImport::ImportSites() {}
