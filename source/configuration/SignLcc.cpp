#include "configuration/SignLcc.h"

#include "configuration/LevelKeys.h"

SignLcc::~SignLcc()
{
    Clear();
}

bool SignLcc::AddTransponder(SignTransponder* transponder)
{
    return transponder && m_transponders.Add(TransponderKey(*transponder), transponder);
}

SignTransponder* SignLcc::FindTransponder(DeviceKey key) const { return m_transponders.Find(key); }
SignTransponder* SignLcc::GetFirstTransponder() { return m_transponders.GetFirst(); }
SignTransponder* SignLcc::GetNextTransponder() { return m_transponders.GetNext(); }
void SignLcc::Clear() { m_transponders.Clear(); }
