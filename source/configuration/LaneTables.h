#pragma once
// The four lane tables of a site, or of the database defaults: the fall and
// rise thresholds of flow and of speed, each 7 x 7 (see LaneTable).

#include "configuration/LaneTable.h"

#include <array>
#include <cstddef>

// In the order the database's columns give them for each element.
enum class LaneTableKind { FallFlow, RiseFlow, FallSpeed, RiseSpeed };

class LaneTables {
public:
    static constexpr int kCount = 4;
    static constexpr LaneTableKind kKinds[kCount] = {LaneTableKind::FallFlow, LaneTableKind::RiseFlow,
                                                     LaneTableKind::FallSpeed, LaneTableKind::RiseSpeed};

    LaneTable& operator[](LaneTableKind kind) { return m_tables[static_cast<std::size_t>(kind)]; }
    const LaneTable& operator[](LaneTableKind kind) const { return m_tables[static_cast<std::size_t>(kind)]; }

private:
    std::array<LaneTable, kCount> m_tables{};
};
