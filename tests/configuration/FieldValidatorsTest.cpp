#include "configuration/FieldValidators.h"

#include <gtest/gtest.h>

TEST(FieldValidators, ParseNumberDecimalAndHexForms)
{
    struct Case {
        const char* text;
        std::uint32_t minimum, maximum;
        bool ok;
        std::uint32_t value;
    } cases[] = {
        {"12", 0, 0, true, 12},
        {" 0012\t", 0, 0, true, 12},
        {"0", 0, 0, true, 0},
        {"1AH", 0, 0, true, 26},
        {"1ah", 0, 0, true, 26},
        {"0FFH", 0, 0, true, 255},
        {"00H", 0, 0, true, 0},
        {"FFFFFFFFH", 0, 0, true, 4294967295u},
        {"000FFFFFFFFH", 0, 0, true, 4294967295u},
        {"4294967295", 0, 0, true, 4294967295u},
        {"04294967295", 0, 0, true, 4294967295u},
        // Overflow, in both forms.
        {"4294967296", 0, 0, false, 0},
        {"99999999999", 0, 0, false, 0},
        {"100000000H", 0, 0, false, 0},
        {"1FFFFFFFFH", 0, 0, false, 0},
        // Malformed.
        {"1A", 0, 0, false, 0},
        {"1H2", 0, 0, false, 0},
        {"1HH", 0, 0, false, 0},
        {"", 0, 0, false, 0},
        {"  ", 0, 0, false, 0},
        {"H", 0, 0, false, 0},
        {"-1", 0, 0, false, 0},
        {"+1", 0, 0, false, 0},
        {"1 2", 0, 0, false, 0},
        {"0x10", 0, 0, false, 0},
        {"1G", 0, 0, false, 0},
        {"\xB2", 0, 0, false, 0},
        {"1\xC8", 0, 0, false, 0},
        // Ranges: the value stays set when only the range fails.
        {"256", 0, 255, false, 256},
        {"255", 0, 255, true, 255},
        {"0", 0, 255, true, 0},
        {"FFH", 0, 255, true, 255},
        {"5", 10, 20, false, 5},
        {"10", 10, 0, false, 10},
        {"X", 0, 255, false, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t value = 77;
        EXPECT_EQ(ParseNumber(c.text, value, c.minimum, c.maximum), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(FieldValidators, ParseBool)
{
    struct Case { const char* text; bool ok; bool value; } cases[] = {
        {"true", true, true}, {" True ", true, true}, {"TRUE", true, true}, {"\tfalse", true, false},
        {"FALSE", true, false},
        // Not a truth value: the value keeps the sentinel it had.
        {"1", false, true}, {"yes", false, true}, {"", false, true}, {"TRUE1", false, true},
        {"T RUE", false, true},
    };
    for (const auto& c : cases) {
        bool value = true;
        EXPECT_EQ(ParseBool(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    bool value = false;
    EXPECT_FALSE(ParseBool("no", value));
    EXPECT_FALSE(value);
}

TEST(FieldValidators, GeographicAddress)
{
    for (const char* text : {"M25/4567A", "A1M/1234B2", "M1234/0001L7", "B1/1234K", " M25/4567J\t", "M25M/4567A",
                             "A123M/0000M1"})
        EXPECT_TRUE(IsValidGeographicAddress(text)) << text;
    for (const char* text : {
             "m25/4567a",     // lower case
             "A12345/1234A",  // five digits before the slash
             "A1234M/1234A",  // four digits and M
             "M25/456A",      // three digits after the slash
             "M25/4567C",     // letter outside the set
             "M25/4567A8",    // digit 8
             "M25/4567A0",    // digit 0
             "M25/4567A12",   // two digits at the end
             "C25/4567A",     // first letter outside the set
             "M/12345678A",   // no digit before the slash
             "M25-4567A",     // no slash
             "M2/456A",       // too short
             "M1234/0001L7X", // too long
             "M25/4567\xC1",  // byte above 127
             "",
         })
        EXPECT_FALSE(IsValidGeographicAddress(text)) << text;
}

TEST(FieldValidators, ElectronicAddressFormAndBoundaries)
{
    struct Case { const char* text; int co, lcc, tpr, dev; } valid[] = {
        {"012/3/045/101", 10, 3, 37, 65},
        {"012/3/000/000", 10, 3, 0, 0},
        {" 001/2/005/001\t", 1, 2, 5, 1},
        {"143/7/076/076", 99, 7, 62, 62},
        {"012/3/305/376", 10, 3, 197, 254},
        {"012/3/045/000", 10, 3, 37, 0},
        {"012/3/105/301", 10, 3, 69, 193},
    };
    for (const auto& c : valid) {
        std::uint8_t co = 9, lcc = 9, tpr = 9, dev = 9;
        ASSERT_TRUE(IsValidElectronicAddress(c.text, co, lcc, tpr, dev)) << c.text;
        EXPECT_EQ(co, c.co) << c.text;
        EXPECT_EQ(lcc, c.lcc) << c.text;
        EXPECT_EQ(tpr, c.tpr) << c.text;
        EXPECT_EQ(dev, c.dev) << c.text;
    }
    for (const char* text : {
             "012/3/000/001", // transponder 0 with a device
             "012/3/004/001", // transponder's last two octal digits 04
             "012/3/077/001", // ... 77
             "012/3/100/001", // ... 00
             "012/3/045/100", // device's last two octal digits 00
             "012/3/045/077", // ... 77
             "000/3/045/101", // control office 0
             "144/3/045/101", // control office 100
             "012/1/045/101", // LCC 1
             "012/8/045/101", // LCC 8
             "012/3/45/101",  // 12 characters
             "012/3/045/1011",
             "412/3/045/101", // first octal digit above 3
             "018/3/045/101", // not octal
             "012-3/045/101",
             "012/3/045/1\xB1" "1",
             "",
         }) {
        std::uint8_t co = 9, lcc = 9, tpr = 9, dev = 9;
        EXPECT_FALSE(IsValidElectronicAddress(text, co, lcc, tpr, dev)) << text;
        EXPECT_EQ(co + lcc + tpr + dev, 0) << text;
    }
}

TEST(FieldValidators, QnlMnemonicFamilies)
{
    for (const char* text : {"LIGHTING", "WIG-WAG", "BARRIER", "VMS_CIE", "VMS_MIEX", "EMS2X16", "ems2x16",
                             "EMS4X68", "EMS2X1", "EMI407", "EMI099", "CMI450", "AMI465", "TR2095", "BI2499",
                             "LM2400", " EMI407 ", "EMI407\xE9"})
        EXPECT_TRUE(IsValidQnlMnemonic(text)) << text;
    for (const char* text : {
             "EMI417",    // 5th character 1
             "EMS2X10",   // 7th character 0
             "EMS5X16",   // 4th character 5
             "EMS2Y16",   // 5th character not X
             "TR209X",    // 6th character X
             "CMI460",    // CMI with 5th character 6
             "AMI475",    // AMI with 5th character 7
             "VMS-CIE",   // VMS with 4th character -
             "LIGHTS",    // LIG family spelled otherwise
             "BI2599",    // other family with 4th character 5
             "LIGHT",     // too short
             "VMS_CIEXY", // too long
             "XMS2X16",   // 1st character X
             "EXS2X16",   // 2nd character X
             "EMX2X16",   // 3rd character X
             "EMS2X1\xE9", // 7th character a byte above 127
             "",
         })
        EXPECT_FALSE(IsValidQnlMnemonic(text)) << text;
}

TEST(FieldValidators, TQ40MnemonicFamilies)
{
    for (const char* text : {"VMS", "VMS_CIE", "vms_set", "2X16", "4X6", "0X12BC", "407", "447", "452", "465",
                             "451X", "3AB", "448", "295", " 407 ",
                             // Just outside the AMI numbers, where any 2nd character passes.
                             "459", "496"})
        EXPECT_TRUE(IsValidTQ40Mnemonic(text)) << text;
    for (const char* text : {
             "9X1",      // EMS with 1st character 9
             "2X2",      // EMS with 3rd character 2
             "2X15",     // EMS with 4th character 5
             "417",      // EMI with 2nd character 1
             "475",      // AMI with 2nd character 7
             "495",      // AMI by number, 2nd character 9
             "500",      // no family, 1st character 5
             "VMS-",     // VMS with 4th character -
             "VMS_CIX",  // VMS with 7th character X
             "VMS_AIE",  // VMS with 5th character A
             "AB",       // too short
             "VMS_CIET", // too long
             "\xE9X1",   // byte above 127
             "",
         })
        EXPECT_FALSE(IsValidTQ40Mnemonic(text)) << text;
}
