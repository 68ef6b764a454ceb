// The field validators on any field text, with the electronic address also
// split by the tokenizer's parser, which must give the validator's bytes.

#include "FuzzSupport.h"
#include "configuration/Conversions.h"
#include "configuration/FieldValidators.h"
#include "configuration/FileTokenizer.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::uint32_t value = 0;
    ParseNumber(text, value, 0, 0);
    if (ParseNumber(text, value, 1, 255))
        FUZZ_CHECK(value >= 1 && value <= 255);

    bool flag = true;
    if (!ParseBool(text, flag))
        FUZZ_CHECK(flag);

    IsValidGeographicAddress(text);
    IsValidQnlMnemonic(text);
    IsValidTQ40Mnemonic(text);

    std::uint8_t co = 1, lcc = 1, tpr = 1, dev = 1;
    if (IsValidElectronicAddress(text, co, lcc, tpr, dev)) {
        std::string trimmed = text;
        Trim(trimmed);
        std::uint8_t parsed[4] = {};
        FileTokenizer::ParseElectronicAddress(trimmed, parsed[0], parsed[1], parsed[2], parsed[3]);
        FUZZ_CHECK(parsed[0] == co && parsed[1] == lcc && parsed[2] == tpr && parsed[3] == dev);
    } else {
        FUZZ_CHECK(co == 0 && lcc == 0 && tpr == 0 && dev == 0);
    }
    return 0;
}
