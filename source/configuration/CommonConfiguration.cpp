#include "configuration/CommonConfiguration.h"

void CommonConfiguration::Set(std::int32_t maxPresenceTime, std::int32_t maxAbsenceTime,
                              std::int32_t oalLoggingControl)
{
    m_maxPresenceTime = maxPresenceTime;
    m_maxAbsenceTime = maxAbsenceTime;
    m_oalLoggingControl = oalLoggingControl;
}

void CommonConfiguration::Get(std::int32_t& maxPresenceTime, std::int32_t& maxAbsenceTime,
                              std::int32_t& oalLoggingControl) const
{
    maxPresenceTime = m_maxPresenceTime;
    maxAbsenceTime = m_maxAbsenceTime;
    oalLoggingControl = m_oalLoggingControl;
}
