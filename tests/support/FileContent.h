#pragma once
// Whole-file reads and writes for tests that check the bytes of a file.

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadFile(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& fileName, const std::string& content)
{
    std::ofstream(fileName, std::ios::binary) << content;
}
