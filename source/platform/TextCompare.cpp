#include "platform/TextCompare.h"

#include <array>
#include <cstdint>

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
    // The folded characters eight at a time, each word mixed in by one
    // multiplication: fields are looked up by name for every value read.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = text.size();
    std::uint64_t word = 0;
    std::size_t inWord = 0;
    for (char c : text) {
        word = word << 8 | static_cast<unsigned char>(kFolded[static_cast<unsigned char>(c)]);
        if (++inWord == 8) {
            hash = (hash ^ word) * kMultiplier;
            word = 0;
            inWord = 0;
        }
    }
    hash = (hash ^ word) * kMultiplier;
    return static_cast<std::size_t>(hash ^ hash >> 29);
}
