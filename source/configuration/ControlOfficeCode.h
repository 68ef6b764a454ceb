#pragma once
// The control-office codes that a site database file name can carry, shared by
// both network roots.

#include <cstdint>
#include <string>

// The address of the control office that `code` names ("10" to "90"), or
// `current` when the code is none of the nine.
std::uint8_t ControlOfficeNumberFromCode(const std::string& code, std::uint8_t current);
