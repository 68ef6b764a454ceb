// The DEVICE.MSS and DEVICE.SIG importers on any content, with the test
// catalogue that has a type of every kind. The input is DEVICE.MSS; after a
// NUL byte, which the tokenizer would end the line at anyway, comes
// DEVICE.SIG, read after DEVICE.MSS as the wizard does.

#include "FuzzForm.h"
#include "FuzzSupport.h"
#include "configuration/SignInfo.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceMessageBoxes();
    static const auto catalogue = LoadTestCatalogue("DeviceFileTypes.csv");
    const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t mssSize = end ? static_cast<std::size_t>(end - data) : size;

    FuzzForm form(catalogue.get());
    if (form.ImportMssFile(InputFile(data, mssSize, "DEVICE.MSS")) && end)
        form.ImportSigFile(InputFile(end + 1, size - mssSize - 1, "DEVICE.SIG"));
    return 0;
}
