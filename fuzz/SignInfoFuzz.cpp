// The sign-type catalogue file on any content, with every lookup on the
// type numbers it may have read.

#include "FuzzSupport.h"
#include "configuration/SignInfo.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SilenceMessageBoxes();
    SignInfo catalogue;
    catalogue.LoadCsv(InputFile(data, size, "SignInfo.csv"));

    for (std::int32_t type = 0; type < 100; ++type) {
        const std::string qnl = catalogue.GetQnlMnemonic(type);
        catalogue.GetTQ40Mnemonic(type);
        catalogue.GetSignKindText(type);
        catalogue.FindTypeByQnlMnemonic(qnl);
        std::string mnemonic;
        std::int32_t lines = 0, length = 0, reduced = 0, time = 0;
        bool lantern = false;
        std::uint8_t db1 = 0, db2 = 0;
        CIEMode mode = CIEMode::QELM1;
        catalogue.GetEmsData(type, mnemonic, lines, length, lantern, db1, db2);
        catalogue.GetMs3Data(type, mnemonic, lines, length, reduced, lantern);
        catalogue.GetMs4Data(type, mnemonic, lines, length, lantern);
        catalogue.GetEmiData(type, mnemonic, db1, db2);
        catalogue.GetVmsData(type, mnemonic, time, db1, db2);
        catalogue.GetCIEData(type, mnemonic, time, mode, db1, db2);
        SignInfo::GetCIEModeText(mode);
    }
    return 0;
}
