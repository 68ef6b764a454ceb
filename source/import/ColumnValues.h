#pragma once
// How the table importers read a column of the table cursor's current row,
// by the kind of value the column holds. A column that is missing, or a value
// the data-access layer cannot convert, raises that layer's error; an address
// text of one or two characters raises ERangeError.

#include "platform/database/AdoTable.h"

#include <cstdint>
#include <string>

std::string ReadText(AdoTable& table, const std::string& column);
// Three octal digits, the address byte of a control office, transponder,
// outstation, site or device.
std::uint8_t ReadOctal(AdoTable& table, const std::string& column);
std::int32_t ReadInteger(AdoTable& table, const std::string& column);
// An LCC number is stored as an integer; only its low byte addresses the LCC.
std::uint8_t ReadLccNumber(AdoTable& table, const std::string& column);
// Floating-point columns are kept in single precision.
float ReadFloat(AdoTable& table, const std::string& column);
// A yes/no column as a 0/1 flag.
std::uint8_t ReadFlag(AdoTable& table, const std::string& column);

// The four 7 x 7 lane tables of tblSiteDefaults, in the order their columns
// are read for each element.
constexpr const char* kLaneTableKinds[] = {"LaneFallFlow", "LaneRiseFlow", "LaneFallSpeed", "LaneRiseSpeed"};
constexpr int kLaneTableCount = 4;
// The column of element [n][l] of a lane table (n, l from 0 to 6): the lane
// count as a word, the kind, the lane number; [2][0] of the fall-flow table
// is "ThreeLaneFallFlow1".
std::string LaneColumnName(const char* kind, int n, int l);
