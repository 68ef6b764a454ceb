// The detection-side import driver on any file as the site database: every
// table importer in the driver's order, on the tree of the wizard. An
// exception of the platform's own, which the wizard shows, is an answer.

#include "FuzzForm.h"
#include "FuzzSupport.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceMessageBoxes();
    FuzzForm form(nullptr);
    try {
        form.ImportBexorDatabase(InputFile(data, size, "CO10.TMP"));
    } catch (const Exception&) {
    }
    return 0;
}
