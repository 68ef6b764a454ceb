#pragma once
// Comparison of 8-bit Windows-1252 texts without regard to case, the way Jet
// matches table names, field names and text values.

#include <cstddef>
#include <string_view>

char FoldCase(char c);
bool SameText(std::string_view a, std::string_view b);

// For hashed containers of names that SameText compares.
struct SameTextHash {
    std::size_t operator()(std::string_view text) const;
};
struct SameTextEqual {
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};
