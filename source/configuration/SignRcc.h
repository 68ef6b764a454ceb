#pragma once
// Root of the signalling-side network tree: the control offices, and the
// entry point through which every node below them is added.

#include "configuration/DeviceKey.h"
#include "configuration/DeviceMap.h"
#include "configuration/SignControlOffice.h"

#include <cstdint>
#include <string>

class SignRcc {
public:
    SignRcc() = default;
    ~SignRcc();

    // Destroys the whole tree. The control office number chosen by
    // SelectControlOffice is kept.
    void Clear();

    // Keyed (co, 0, 0, 0, 0, ""). False for a null node or a key already
    // present: see DeviceMap::Add for who owns it.
    bool AddControlOffice(SignControlOffice* controlOffice);
    SignControlOffice* FindControlOffice(DeviceKey key) const;
    SignControlOffice* GetFirstControlOffice();
    SignControlOffice* GetNextControlOffice();

    // Each walks down from the control office with the node's own address
    // bytes and hands it to the parent found there. False, placing nothing,
    // for a null node, a missing level or a key already present; the caller
    // then still owns the node.
    bool AddLcc(SignLcc* lcc);
    bool AddTransponder(SignTransponder* transponder);
    bool AddMatrixIndicator(MatrixIndicator* device);
    bool AddMessageSign(MessageSign* device);
    bool AddMS3Sign(MS3Sign* device);
    bool AddMS4Sign(MS4Sign* device);
    bool AddVariMessageSign(VariMessageSign* device);
    bool AddCIESign(CIESign* device);
    bool AddTunnelDevice(TunnelDevice* device);
    bool AddALM(ALM* device);
    bool AddMetDetector(MetDetector* device);
    bool AddIntelligentIndicator(IntelligentIndicator* device);
    bool AddSigSite(SigSite* site);

    // Selects the control office that a database file name's code names; an
    // unknown code selects the one chosen last (0 at first).
    void SelectControlOffice(const std::string& code);

private:
    template <class Node>
    bool AddToTransponder(Node* node, bool (SignTransponder::*add)(Node*));

    std::uint8_t m_controlOfficeNumber = 0;
    DeviceMap<SignControlOffice> m_controlOffices;
};
