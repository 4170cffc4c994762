#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A potion of the challenge dialog, which raises the chance to win against one hero. It costs dollars or emeralds.
class EventHeroesPotion : public Component {
public:
    /// `values`: the increase in per cent, the dollar price ("0" when it is priced in emeralds), the emerald price.
    void PopulateData(int potionIndex, const std::vector<std::string>& values);
    void SetBoughtState(bool isBought);

    int index = 0;
    int dollarsPrice = 0;
    int emeraldsPrice = 0;

private:
    void OnCreate() override;

    PIECE(Label, txtIncrease);
    PIECE(Node, objPrice);
    PIECE(Node, dollarIcon);
    PIECE(Node, emeraldIcon);
    PIECE(Node, diamondIcon);
    PIECE(Label, txtPrice);
    PIECE(Node, boughtGlow);
    PIECE(Button, btnBuyPotion);
};

} // namespace velmora
