#pragma once
// Builds detection-side trees for the writer tests: each Add places a node
// under its parent and returns it, still owned by the tree.

#include "configuration/BexorRcc.h"

#include <memory>
#include <stdexcept>
#include <string>

class KaveTree {
public:
    BexorRcc rcc;

    BexorControlOffice* ControlOffice(std::uint8_t co, bool selected)
    {
        return Place(std::make_unique<BexorControlOffice>(co, 0, 0, 0, ""), selected,
                     [this](BexorControlOffice* node) { return rcc.AddControlOffice(node); });
    }
    BexorLcc* Lcc(std::uint8_t co, std::uint8_t lcc, const std::string& geo, bool selected)
    {
        return Place(std::make_unique<BexorLcc>(co, lcc, 0, 0, geo), selected,
                     [this](BexorLcc* node) { return rcc.AddLcc(node); });
    }
    BexorTransponder* Transponder(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr, const std::string& geo,
                                  bool selected)
    {
        return Place(std::make_unique<BexorTransponder>(co, lcc, tpr, 0, geo), selected,
                     [this](BexorTransponder* node) { return rcc.AddTransponder(node); });
    }
    BexorOutstation* Outstation(std::uint8_t co, std::uint8_t lcc, std::uint8_t tpr, std::uint8_t dev,
                                const std::string& geo, bool selected)
    {
        return Place(std::make_unique<BexorOutstation>(co, lcc, tpr, dev, geo), selected,
                     [this](BexorOutstation* node) { return rcc.AddOutstation(node); });
    }
    // A site of the outstation with the details the writer reads. Its SiteNum
    // runs against the address order, so that a writer that numbers or orders
    // the sites by it shows.
    BexorSite* Site(const BexorOutstation& outstation, std::uint8_t siteAddress, std::int32_t numLanes,
                    bool hardShoulder, float loopSpacing, float loopLength, bool siteDefaults)
    {
        auto site = std::make_unique<BexorSite>(outstation.GetControlOfficeAddress(), outstation.GetLccAddress(),
                                                outstation.GetTransponderAddress(), outstation.GetDeviceAddress(),
                                                "SITE");
        site->SetDetails(siteAddress, 0, 100 - siteAddress, numLanes, hardShoulder, loopSpacing, loopLength, 0, 0, 0,
                         siteDefaults);
        return Place(std::move(site), false, [this](BexorSite* node) { return rcc.AddSite(node); });
    }

    // The usual chain: control office 10, LCC 1, transponder 1 and one
    // outstation, all selected.
    BexorOutstation* Chain()
    {
        ControlOffice(10, true);
        Lcc(10, 1, "LCC", true);
        Transponder(10, 1, 1, "TPR", true);
        return Outstation(10, 1, 1, 1, "OS", true);
    }

private:
    template <class Node, class Add>
    Node* Place(std::unique_ptr<Node> node, bool selected, Add add)
    {
        node->SetSelected(selected);
        Node* placed = node.get();
        if (!add(placed))
            throw std::logic_error("node not placed");
        node.release();
        return placed;
    }
};
