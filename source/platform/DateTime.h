#pragma once
// Local date and time for the texts the writers put in their headers, from a
// clock that tests can replace.

#include <functional>
#include <string>

struct DateTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0; // 0 to 59
    int second = 0; // 0 to 59 (60 for a leap second)

    bool operator==(const DateTime&) const = default;
};

// The clock's current local date and time, to the second.
DateTime Now();

// Replaces the clock behind Now; an empty function restores the system clock.
void SetClock(std::function<DateTime()> clock);

// "dd/mm/yyyy hh:nn:ss", the same on every machine.
std::string DateTimeToStr(const DateTime& dateTime);
