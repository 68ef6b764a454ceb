// Writes the sample input files into the folder given (samples/ of the
// source tree when run by hand), replacing files of their names.

#include "samples/SampleFiles.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    try {
        WriteSampleDatabase(folder + SampleDatabaseName);
        std::ofstream(folder + SampleMssName, std::ios::binary) << SampleMssText();
        std::ofstream(folder + SampleSigName, std::ios::binary) << SampleSigText();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
