#include "import/FormImport.h"

// Not built yet.
bool FormImport::ImportBexorDatabase(const std::string&) { return false; }
bool FormImport::ImportSignDatabase(const std::string&) { return false; }
