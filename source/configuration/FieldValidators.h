#pragma once
// Judges single fields of the text inputs. Each trims blanks and TABs from a
// copy of the field first; none shows a message or changes the caller's text.

#include <cstdint>
#include <string>

// Decimal digits, or hexadecimal digits with a final "H" (case-blind), within
// 32 bits. A range is tested only when `minimum` or `maximum` is not 0; the
// value stays set when only that test fails. A malformed text gives 0.
bool ParseNumber(const std::string& text, std::uint32_t& value, std::uint32_t minimum, std::uint32_t maximum);
// "TRUE" or "FALSE", case-blind; anything else leaves `value` unchanged.
bool ParseBool(const std::string& text, bool& value);
// A geographic address such as M25/4567A (upper case only).
bool IsValidGeographicAddress(const std::string& text);
// "ooo/d/ooo/ooo" within the address ranges of the network; the four bytes on
// success, all four 0 otherwise.
bool IsValidElectronicAddress(const std::string& text, std::uint8_t& controlOffice, std::uint8_t& lcc,
                              std::uint8_t& transponder, std::uint8_t& device);
// Sign-type labels: the QNL form of 6 to 8 characters, the TQ40 form of 3 to 7.
bool IsValidQnlMnemonic(const std::string& text);
bool IsValidTQ40Mnemonic(const std::string& text);
