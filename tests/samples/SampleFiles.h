#pragma once
// The sample input files of samples/: a made-up site database holding both
// sides of a small network, and a DEVICE.MSS with its DEVICE.SIG. The build
// does not make them; they are committed, and a test checks that they are
// what these functions write.

#include <string>

// The names under which the files lie in samples/.
inline constexpr const char* SampleDatabaseName = "CO10sample.mdb";
inline constexpr const char* SampleMssName = "DEVICE.MSS";
inline constexpr const char* SampleSigName = "DEVICE.SIG";

void WriteSampleDatabase(const std::string& fileName);
std::string SampleMssText();
std::string SampleSigText();
