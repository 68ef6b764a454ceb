#include "import/FormImport.h"

// Not built yet.
void FormImport::ImportTunnelDevices() {}
void FormImport::ImportAmbientLightMonitors() {}
void FormImport::ImportMetDetectors() {}
