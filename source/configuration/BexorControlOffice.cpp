#include "configuration/BexorControlOffice.h"

BexorControlOffice::BexorControlOffice(std::uint8_t controlOffice, std::uint8_t lcc, std::uint8_t transponder,
                                       std::uint8_t device, std::string geographicAddress)
    : Qelm2Device(controlOffice, lcc, transponder, device, std::move(geographicAddress))
{
}

BexorControlOffice::~BexorControlOffice()
{
    Clear();
}

bool BexorControlOffice::AddLcc(BexorLcc* lcc)
{
    return lcc && m_lccs.Add(AddressKey(*lcc), lcc);
}

BexorLcc* BexorControlOffice::FindLcc(DeviceKey key) const { return m_lccs.Find(key); }
BexorLcc* BexorControlOffice::GetFirstLcc() { return m_lccs.GetFirst(); }
BexorLcc* BexorControlOffice::GetNextLcc() { return m_lccs.GetNext(); }
void BexorControlOffice::Clear() { m_lccs.Clear(); }

void BexorControlOffice::SetSettings(const std::string& name, std::int32_t issueNumber, std::int32_t alertRepeatTime,
                                     std::int32_t vehicleDataReportTime, std::int32_t loopPairFaultClearance,
                                     std::int32_t loopPairFaultDetection, float cat1Length, float cat2Length,
                                     float cat3Length, std::uint8_t laneGeneration, std::int32_t avgPeriod,
                                     const std::string& ntpServerIpAddress)
{
    m_name = name;
    m_issueNumber = issueNumber;
    m_alertRepeatTime = alertRepeatTime;
    m_vehicleDataReportTime = vehicleDataReportTime;
    m_loopPairFaultClearance = loopPairFaultClearance;
    m_loopPairFaultDetection = loopPairFaultDetection;
    m_cat1Length = cat1Length;
    m_cat2Length = cat2Length;
    m_cat3Length = cat3Length;
    m_laneGeneration = laneGeneration;
    m_avgPeriod = avgPeriod;
    m_ntpServerIpAddress = ntpServerIpAddress;
}

void BexorControlOffice::GetSettings(std::string& name, std::int32_t& issueNumber, std::int32_t& alertRepeatTime,
                                     std::int32_t& vehicleDataReportTime, std::int32_t& loopPairFaultClearance,
                                     std::int32_t& loopPairFaultDetection, float& cat1Length, float& cat2Length,
                                     float& cat3Length, std::uint8_t& laneGeneration, std::int32_t& avgPeriod,
                                     std::string& ntpServerIpAddress) const
{
    name = m_name;
    issueNumber = m_issueNumber;
    alertRepeatTime = m_alertRepeatTime;
    vehicleDataReportTime = m_vehicleDataReportTime;
    loopPairFaultClearance = m_loopPairFaultClearance;
    loopPairFaultDetection = m_loopPairFaultDetection;
    cat1Length = m_cat1Length;
    cat2Length = m_cat2Length;
    cat3Length = m_cat3Length;
    laneGeneration = m_laneGeneration;
    avgPeriod = m_avgPeriod;
    ntpServerIpAddress = m_ntpServerIpAddress;
}
