// The signalling-side import driver on any file as the site database, in
// the flow that runs every table importer (TQ40 RDK devices over IP), with
// the catalogue of the importers' tests. An exception of the platform's own,
// which the wizard shows, is an answer.

#include "FuzzForm.h"
#include "FuzzSupport.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceMessageBoxes();
    static const auto catalogue = LoadTestCatalogue("SignTypes.csv");
    FuzzForm form(catalogue.get());
    form.m_configType = ConfigType::TQ40;
    form.m_tq40Mode = TQ40Mode::RdkDevices;
    form.m_ipConfig = 1;
    try {
        form.ImportSignDatabase(InputFile(data, size, "CO10.TMP"));
    } catch (const Exception&) {
    }
    return 0;
}
