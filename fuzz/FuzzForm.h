#pragma once
// The import half of the wizard form without a window, for the importers'
// fuzz targets, and the test catalogues they import with.

#include "configuration/SignInfo.h"
#include "import/FormImport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

class FuzzForm : public FormImport {
public:
    using FormImport::FormImport;
    void SetCaption(const std::string&) override {}
    void SetStatusText(const std::string&) override {}
    NavigationState GetNavigationState() const override { return {}; }
    void SetNavigationState(const NavigationState&) override {}
};

// A catalogue of tests/data/import; one that does not load ends the
// process, since every run would be wasted.
inline std::unique_ptr<SignInfo> LoadTestCatalogue(const std::string& fileName)
{
    auto catalogue = std::make_unique<SignInfo>();
    if (!catalogue->LoadCsv(QELM2_TEST_DATA "/import/" + fileName)) {
        std::fprintf(stderr, "cannot load the catalogue %s\n", fileName.c_str());
        std::abort();
    }
    return catalogue;
}
