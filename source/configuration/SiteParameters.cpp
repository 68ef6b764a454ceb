#include "configuration/SiteParameters.h"

void SiteParameters::Set(std::int32_t hioccSmoothingFactor, std::int32_t hioccScanRate,
                         std::int32_t hioccArtRaisingLevel, std::int32_t hioccZeroOccupancy,
                         std::int32_t flowAggPeriod, std::int32_t flowSmoothingFactor, std::int32_t speedAggPeriod,
                         std::int32_t speedSmoothingFactor, std::int32_t hiocc2BufferLength)
{
    m_hioccSmoothingFactor = hioccSmoothingFactor;
    m_hioccScanRate = hioccScanRate;
    m_hioccArtRaisingLevel = hioccArtRaisingLevel;
    m_hioccZeroOccupancy = hioccZeroOccupancy;
    m_flowAggPeriod = flowAggPeriod;
    m_flowSmoothingFactor = flowSmoothingFactor;
    m_speedAggPeriod = speedAggPeriod;
    m_speedSmoothingFactor = speedSmoothingFactor;
    m_hiocc2BufferLength = hiocc2BufferLength;
}

void SiteParameters::Get(std::int32_t& hioccSmoothingFactor, std::int32_t& hioccScanRate,
                         std::int32_t& hioccArtRaisingLevel, std::int32_t& hioccZeroOccupancy,
                         std::int32_t& flowAggPeriod, std::int32_t& flowSmoothingFactor,
                         std::int32_t& speedAggPeriod, std::int32_t& speedSmoothingFactor) const
{
    hioccSmoothingFactor = m_hioccSmoothingFactor;
    hioccScanRate = m_hioccScanRate;
    hioccArtRaisingLevel = m_hioccArtRaisingLevel;
    hioccZeroOccupancy = m_hioccZeroOccupancy;
    flowAggPeriod = m_flowAggPeriod;
    flowSmoothingFactor = m_flowSmoothingFactor;
    speedAggPeriod = m_speedAggPeriod;
    speedSmoothingFactor = m_speedSmoothingFactor;
}

void SiteParameters::GetHiocc2(std::int32_t& hioccSmoothingFactor, std::int32_t& hiocc2BufferLength) const
{
    hioccSmoothingFactor = m_hioccSmoothingFactor;
    hiocc2BufferLength = m_hiocc2BufferLength;
}
