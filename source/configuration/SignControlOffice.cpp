#include "configuration/SignControlOffice.h"

#include "configuration/LevelKeys.h"

SignControlOffice::~SignControlOffice()
{
    Clear();
}

bool SignControlOffice::AddLcc(SignLcc* lcc)
{
    return lcc && m_lccs.Add(LccKey(*lcc), lcc);
}

SignLcc* SignControlOffice::FindLcc(DeviceKey key) const { return m_lccs.Find(key); }
SignLcc* SignControlOffice::GetFirstLcc() { return m_lccs.GetFirst(); }
SignLcc* SignControlOffice::GetNextLcc() { return m_lccs.GetNext(); }
void SignControlOffice::Clear() { m_lccs.Clear(); }
