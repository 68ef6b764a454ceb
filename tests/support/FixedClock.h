#pragma once
// Makes Now() return one fixed moment for the object's life.

#include "platform/DateTime.h"

class FixedClock {
public:
    explicit FixedClock(DateTime moment) { SetClock([moment] { return moment; }); }
    ~FixedClock() { SetClock({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
