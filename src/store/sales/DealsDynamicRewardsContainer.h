#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "store/purchases/DealData.h"

namespace velmora {

/// What a deal grants besides its main amount, in up to two rows. Energy that she could not hold is marked.
class DealsDynamicRewardsContainer : public Component {
public:
    void SetRewardsActive(const DealData& deal);
    bool IsOverEnergyLimit() const { return btnArenaEnergyLimit->IsActive() || btnPageantEnergyLimit->IsActive(); }

    /// With the marker that was tapped, and the most that she can hold of its energy.
    Signal<Ref<Node>, int> onEnergyLimitClick;

private:
    void OnCreate() override;
    void Place(Node& entry, int amount, const std::string& text);
    void PlaceEnergy(Node& entry, Button& marker, int amount, int room);

    PIECE(Node, firstRow);
    PIECE(Node, secondRow);
    /// Holds the entries that are not shown.
    PIECE(Node, holder);
    PIECE(Node, goArenaEnergy);
    PIECE(Node, goPageantEnergy);
    PIECE(Node, goPageantPass);
    PIECE(Node, goDollars);
    PIECE(Node, goEmeralds);
    PIECE(Node, goBoosters);
    PIECE(Button, btnArenaEnergyLimit);
    PIECE(Button, btnPageantEnergyLimit);
    PROPERTY(Color, DefaultTextColor, {});
    PROPERTY(Color, WarningTextColor, {});
};

} // namespace velmora
