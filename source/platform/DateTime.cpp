#include "platform/DateTime.h"

#include <cstdio>
#include <ctime>

namespace {

std::function<DateTime()>& Clock()
{
    static std::function<DateTime()> clock;
    return clock;
}

DateTime SystemNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace

DateTime Now()
{
    return Clock() ? Clock()() : SystemNow();
}

void SetClock(std::function<DateTime()> clock)
{
    Clock() = std::move(clock);
}

std::string DateTimeToStr(const DateTime& dateTime)
{
    char buffer[64];
    int length = std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", dateTime.day, dateTime.month,
                               dateTime.year, dateTime.hour, dateTime.minute, dateTime.second);
    return std::string(buffer, static_cast<std::size_t>(length));
}
