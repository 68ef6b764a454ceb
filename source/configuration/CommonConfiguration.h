#pragma once
// The common configuration of an outstation: held by each outstation, and by
// the root as the database defaults for outstations that use them.

#include <cstdint>

struct CommonConfiguration {
    void Set(std::int32_t maxPresenceTime, std::int32_t maxAbsenceTime, std::int32_t oalLoggingControl);
    void Get(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime, std::int32_t& oalLoggingControl) const;

    std::int32_t m_maxPresenceTime = 0;
    std::int32_t m_maxAbsenceTime = 0;
    std::int32_t m_oalLoggingControl = 0;
};
