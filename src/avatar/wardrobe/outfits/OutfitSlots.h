#pragma once

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// Counts the outfits against the room for them, and sells more.
class OutfitSlots : public Component {
public:
    static constexpr int NeededDiamondsToBuySlot = 2;

    /// `route` is the one that buys.
    void Show(const Json& slots, std::string route);
    void AddUsed(int count);

private:
    void OnCreate() override;
    void OutfitBuySlotRequest();
    void OutfitBuySlotRequestDone(const Json& answer);
    void UpdateSlotCountText();

    PIECE(Label, slotsCount);
    PIECE(Label, txtBuyNewSlot);
    PIECE(Button, btnBuyNewSlot);
    std::string buyRoute;
    int usedSlots = 0;
    int availableSlots = 0;
};

} // namespace velmora
