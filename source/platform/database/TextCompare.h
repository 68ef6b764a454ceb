#pragma once
// Comparison of 8-bit Windows-1252 texts without regard to case, the way Jet
// matches table names, field names and text values.

#include <string_view>

char FoldCase(char c);
bool SameText(std::string_view a, std::string_view b);
