#include "import/FormImport.h"

// Not built yet.
bool FormImport::ImportMssFile(const std::string&) { return false; }
bool FormImport::ImportSigFile(const std::string&) { return false; }
