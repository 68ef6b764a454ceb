#include "import/FormImport.h"

// Not built yet.
void FormImport::ImportSignals() {}
