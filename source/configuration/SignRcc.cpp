#include "configuration/SignRcc.h"

#include "configuration/ControlOfficeCode.h"
#include "configuration/LevelKeys.h"

SignRcc::~SignRcc()
{
    Clear();
}

void SignRcc::Clear()
{
    m_controlOffices.Clear();
}

bool SignRcc::AddControlOffice(SignControlOffice* controlOffice)
{
    return controlOffice && m_controlOffices.Add(ControlOfficeKey(*controlOffice), controlOffice);
}

SignControlOffice* SignRcc::FindControlOffice(DeviceKey key) const { return m_controlOffices.Find(key); }
SignControlOffice* SignRcc::GetFirstControlOffice() { return m_controlOffices.GetFirst(); }
SignControlOffice* SignRcc::GetNextControlOffice() { return m_controlOffices.GetNext(); }

template <class Node>
bool SignRcc::AddToTransponder(Node* node, bool (SignTransponder::*add)(Node*))
{
    if (!node)
        return false;
    SignTransponder* transponder = FindTransponderOf(m_controlOffices, *node);
    return transponder && (transponder->*add)(node);
}

bool SignRcc::AddLcc(SignLcc* lcc)
{
    if (!lcc)
        return false;
    SignControlOffice* controlOffice = m_controlOffices.Find(ControlOfficeKey(*lcc));
    return controlOffice && controlOffice->AddLcc(lcc);
}

bool SignRcc::AddTransponder(SignTransponder* transponder)
{
    if (!transponder)
        return false;
    SignLcc* lcc = FindLccOf(m_controlOffices, *transponder);
    return lcc && lcc->AddTransponder(transponder);
}

bool SignRcc::AddMatrixIndicator(MatrixIndicator* device)
{
    return AddToTransponder(device, &SignTransponder::AddMatrixIndicator);
}

bool SignRcc::AddMessageSign(MessageSign* device)
{
    return AddToTransponder(device, &SignTransponder::AddMessageSign);
}

bool SignRcc::AddMS3Sign(MS3Sign* device) { return AddToTransponder(device, &SignTransponder::AddMS3Sign); }
bool SignRcc::AddMS4Sign(MS4Sign* device) { return AddToTransponder(device, &SignTransponder::AddMS4Sign); }

bool SignRcc::AddVariMessageSign(VariMessageSign* device)
{
    return AddToTransponder(device, &SignTransponder::AddVariMessageSign);
}

bool SignRcc::AddCIESign(CIESign* device) { return AddToTransponder(device, &SignTransponder::AddCIESign); }

bool SignRcc::AddTunnelDevice(TunnelDevice* device)
{
    return AddToTransponder(device, &SignTransponder::AddTunnelDevice);
}

bool SignRcc::AddALM(ALM* device) { return AddToTransponder(device, &SignTransponder::AddALM); }

bool SignRcc::AddMetDetector(MetDetector* device)
{
    return AddToTransponder(device, &SignTransponder::AddMetDetector);
}

bool SignRcc::AddIntelligentIndicator(IntelligentIndicator* device)
{
    return AddToTransponder(device, &SignTransponder::AddIntelligentIndicator);
}

bool SignRcc::AddSigSite(SigSite* site) { return AddToTransponder(site, &SignTransponder::AddSigSite); }

void SignRcc::SelectControlOffice(const std::string& code)
{
    m_controlOfficeNumber = ControlOfficeNumberFromCode(code, m_controlOfficeNumber);
    if (SignControlOffice* controlOffice = m_controlOffices.Find(ControlOfficeKey(m_controlOfficeNumber)))
        controlOffice->SetSelected(1);
}
