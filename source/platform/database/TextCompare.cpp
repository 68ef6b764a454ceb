#include "platform/database/TextCompare.h"

#include <array>

namespace {

constexpr char FoldCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z')
        return static_cast<char>(u - 0x20);
    // The accented small letters of Windows-1252 and their capitals.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
        return static_cast<char>(u - 0x20);
    if (u == 0x9A || u == 0x9C || u == 0x9E)
        return static_cast<char>(u - 0x10);
    if (u == 0xFF)
        return static_cast<char>(0x9F);
    return c;
}

// Names are folded for every field looked up: by table.
constexpr std::array<char, 256> kFolded = [] {
    std::array<char, 256> folded{};
    for (int c = 0; c < 256; ++c)
        folded[static_cast<std::size_t>(c)] = FoldCharacter(static_cast<char>(c));
    return folded;
}();

} // namespace

char FoldCase(char c) { return kFolded[static_cast<unsigned char>(c)]; }

bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

std::size_t SameTextHash::operator()(std::string_view text) const
{
    // FNV-1a over the folded characters.
    std::size_t hash = 14695981039346656037ull;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(FoldCase(c))) * 1099511628211ull;
    return hash;
}
