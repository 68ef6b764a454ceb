#pragma once
// The algorithm parameters of a detector site: held by each site, and by the
// root as the database defaults for sites that use them.

#include <cstdint>

struct SiteParameters {
    void Set(std::int32_t hioccSmoothingFactor, std::int32_t hioccScanRate, std::int32_t hioccArtRaisingLevel,
             std::int32_t hioccZeroOccupancy, std::int32_t flowAggPeriod, std::int32_t flowSmoothingFactor,
             std::int32_t speedAggPeriod, std::int32_t speedSmoothingFactor, std::int32_t hiocc2BufferLength);
    // All but the HIOCC2 buffer length.
    void Get(std::int32_t& hioccSmoothingFactor, std::int32_t& hioccScanRate, std::int32_t& hioccArtRaisingLevel,
             std::int32_t& hioccZeroOccupancy, std::int32_t& flowAggPeriod, std::int32_t& flowSmoothingFactor,
             std::int32_t& speedAggPeriod, std::int32_t& speedSmoothingFactor) const;
    void GetHiocc2(std::int32_t& hioccSmoothingFactor, std::int32_t& hiocc2BufferLength) const;

    std::int32_t m_hioccSmoothingFactor = 0;
    std::int32_t m_hiocc2BufferLength = 0;
    std::int32_t m_hioccScanRate = 0;
    std::int32_t m_hioccArtRaisingLevel = 0;
    std::int32_t m_hioccZeroOccupancy = 0;
    std::int32_t m_flowAggPeriod = 0;
    std::int32_t m_flowSmoothingFactor = 0;
    std::int32_t m_speedAggPeriod = 0;
    std::int32_t m_speedSmoothingFactor = 0;
};
