#pragma once
// The wizard's choices that the importers and writers read.

#include <cstdint>

// The tool the configuration is built for.
enum class ConfigType : std::uint8_t { Vetra = 0, Kave = 1, Nardel = 2, TQ40 = 3, NotChosen = 4 };
// What TQ40 RDK is to be configured as.
enum class TQ40Mode : std::uint8_t { RdkDevices = 0, Kave = 1, Vetra = 2, NotChosen = 3 };
// Where the tree was read from.
enum class InputSource : std::uint8_t { TextFiles = 0, Database = 1 };
