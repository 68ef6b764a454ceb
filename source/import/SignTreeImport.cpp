#include "import/SignTreeImport.h"

#include "configuration/HandOver.h"
#include "configuration/LevelKeys.h"
#include "configuration/SignInfo.h"

#include <memory>

namespace {

// Hands a new node to the tree, `prepare` having finished it first.
template <class Node>
void AddToTree(SignRcc& rcc, bool (SignRcc::*add)(Node*), std::unique_ptr<Node> node,
               const std::function<void(Qelm2Device&)>& prepare)
{
    if (prepare)
        prepare(*node);
    HandOver(rcc, add, std::move(node));
}

// The node as the tree placed it, or null when the tree refused it.
template <class Node>
Node* AddParent(SignRcc& rcc, bool (SignRcc::*add)(Node*), std::unique_ptr<Node> node)
{
    Node* placed = node.get();
    return HandOver(rcc, add, std::move(node)) ? placed : nullptr;
}

template <class Node>
std::unique_ptr<Node> NewNode(const DevicePlace& place)
{
    return std::make_unique<Node>(place.controlOffice, place.lcc, place.transponder, place.device,
                                  place.geographicAddress);
}

} // namespace

SignLcc* FindOrAddSignLcc(SignRcc& rcc, const DevicePlace& place)
{
    SignControlOffice* controlOffice = rcc.FindControlOffice(ControlOfficeKey(place.controlOffice));
    if (!controlOffice)
        controlOffice = AddParent(rcc, &SignRcc::AddControlOffice,
                                  std::make_unique<SignControlOffice>(place.controlOffice, 0, 0, 0,
                                                                      place.geographicAddress));
    if (!controlOffice)
        return nullptr;
    SignLcc* lcc = controlOffice->FindLcc(LccKey(place.controlOffice, place.lcc));
    if (!lcc)
        lcc = AddParent(rcc, &SignRcc::AddLcc,
                        std::make_unique<SignLcc>(place.controlOffice, place.lcc, 0, 0, place.geographicAddress));
    return lcc;
}

SignTransponder* FindOrAddSignTransponder(SignRcc& rcc, const DevicePlace& place)
{
    SignLcc* lcc = FindOrAddSignLcc(rcc, place);
    if (!lcc)
        return nullptr;
    SignTransponder* transponder =
        lcc->FindTransponder(TransponderKey(place.controlOffice, place.lcc, place.transponder));
    if (!transponder)
        transponder = AddParent(rcc, &SignRcc::AddTransponder,
                                std::make_unique<SignTransponder>(place.controlOffice, place.lcc,
                                                                  place.transponder, 0, place.geographicAddress));
    return transponder;
}

bool AttachToSign(SignTransponder& transponder, const DevicePlace& place, std::int32_t type,
                  const std::string& ipAddress, std::int32_t port)
{
    // Both sign classes carry their indicator through the same base.
    AttachedIndicator* carrier = AttachedIndicatorOf(transponder.FindMS3OrMS4Sign(place.geographicAddress, true));
    if (!carrier)
        return false;
    carrier->SetEmiSettings(place.device, type, ipAddress, port);
    return true;
}

void AddCatalogueIndicator(SignRcc& rcc, const SignInfo& catalogue, std::int32_t type, const DevicePlace& place,
                           const std::function<void(Qelm2Device&)>& prepare)
{
    // 0 and 0 for a type without an EMI record.
    std::string mnemonic;
    std::uint8_t db1 = 0;
    std::uint8_t db2 = 0;
    catalogue.GetEmiData(type, mnemonic, db1, db2);
    auto indicator = NewNode<MatrixIndicator>(place);
    indicator->SetSettings(type, db1, db2);
    AddToTree(rcc, &SignRcc::AddMatrixIndicator, std::move(indicator), prepare);
}

bool AddCatalogueDevice(SignRcc& rcc, const SignInfo& catalogue, std::int32_t type, const DevicePlace& place,
                        const std::function<void(Qelm2Device&)>& prepare)
{
    // Every value starts at 0, so one that the catalogue does not supply
    // stays 0. The catalogue has no lantern override for VMS and CIE types.
    std::string mnemonic;
    std::int32_t lineCount = 0;
    std::int32_t lineLength = 0;
    std::int32_t reducedLength = 0;
    bool lanternOverride = false;
    std::int32_t confirmationTime = 0;
    CIEMode cieMode = CIEMode::DECODE;
    std::uint8_t db1 = 0;
    std::uint8_t db2 = 0;

    switch (catalogue.GetSignKind(type)) {
    case SignKind::EMI:
        AddCatalogueIndicator(rcc, catalogue, type, place, prepare);
        return true;
    case SignKind::EMS: {
        catalogue.GetEmsData(type, mnemonic, lineCount, lineLength, lanternOverride, db1, db2);
        auto device = NewNode<MessageSign>(place);
        device->SetSettings(type, lanternOverride, db1, db2, lineCount);
        AddToTree(rcc, &SignRcc::AddMessageSign, std::move(device), prepare);
        return true;
    }
    case SignKind::MS3: {
        catalogue.GetMs3Data(type, mnemonic, lineCount, lineLength, reducedLength, lanternOverride);
        auto device = NewNode<MS3Sign>(place);
        device->SetSettings(type, lanternOverride, lineCount, reducedLength);
        AddToTree(rcc, &SignRcc::AddMS3Sign, std::move(device), prepare);
        return true;
    }
    case SignKind::MS4: {
        catalogue.GetMs4Data(type, mnemonic, lineCount, lineLength, lanternOverride);
        auto device = NewNode<MS4Sign>(place);
        device->SetSettings(type, lanternOverride, lineCount);
        AddToTree(rcc, &SignRcc::AddMS4Sign, std::move(device), prepare);
        return true;
    }
    case SignKind::VMS: {
        catalogue.GetVmsData(type, mnemonic, confirmationTime, db1, db2);
        auto device = NewNode<VariMessageSign>(place);
        device->SetSettings(type, 0, confirmationTime, db1, db2);
        AddToTree(rcc, &SignRcc::AddVariMessageSign, std::move(device), prepare);
        return true;
    }
    case SignKind::CIE:
    case SignKind::TUN: {
        catalogue.GetCIEData(type, mnemonic, confirmationTime, cieMode, db1, db2);
        auto device = NewNode<CIESign>(place);
        device->SetSettings(type, static_cast<std::int32_t>(cieMode), 0, confirmationTime, db1, db2);
        AddToTree(rcc, &SignRcc::AddCIESign, std::move(device), prepare);
        return true;
    }
    case SignKind::Unknown:
        break;
    }
    return false;
}
