#pragma once
// Four lane tables that tell each other apart, for the tests that a node
// keeps the tables it is given whole.

#include "configuration/LaneTables.h"

#include <cstdint>
#include <vector>

// Each table has its own value at [2][0]; the last is also offered values at
// [7][0] and [0][7], outside the table.
inline LaneTables SampleLaneTables()
{
    LaneTables lanes;
    lanes[LaneTableKind::FallFlow].Set(2, 0, 31);
    lanes[LaneTableKind::RiseFlow].Set(2, 0, 32);
    lanes[LaneTableKind::FallSpeed].Set(2, 0, 33);
    lanes[LaneTableKind::RiseSpeed].Set(2, 0, 34);
    lanes[LaneTableKind::RiseSpeed].Set(7, 0, 99);
    lanes[LaneTableKind::RiseSpeed].Set(0, 7, 99);
    return lanes;
}

// [2][0] of each table in turn, then [0][2], [7][0] and [0][7] of the last:
// 31, 32, 33, 34, 0, 0, 0 for the sample kept whole.
inline std::vector<int> SampleLaneCells(const LaneTables& tables)
{
    std::vector<int> cells;
    auto cell = [&](LaneTableKind kind, int n, int l) {
        std::int32_t value = -1;
        tables[kind].Get(n, l, value);
        cells.push_back(value);
    };
    for (LaneTableKind kind : LaneTables::kKinds)
        cell(kind, 2, 0);
    cell(LaneTableKind::RiseSpeed, 0, 2);
    cell(LaneTableKind::RiseSpeed, 7, 0);
    cell(LaneTableKind::RiseSpeed, 0, 7);
    return cells;
}
