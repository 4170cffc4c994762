#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "home/boyfriend/records/BoyfriendActionData.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The button of one action, with its reward and its price, or the cool-down in the price's place.
class BoyfriendActionView : public Component {
public:
    void Set(const BoyfriendActionData& data);

    BoyfriendActionData CurrentData;
    PIECE(Button, btnAction);
    PIECE(Image, imgIcon);
    /// Active for as long as the cool-down runs.
    PIECE(Timer, txtTimer);

private:
    void OnEnable() override { UpdateActionTimer(); }
    void UpdateActionTimer();
    void ShowLocked(bool isLocked);
    void ShowPrice();

    PIECE(Label, txtRewardAmount);
    PIECE(Node, goIconHappiness);
    PIECE(Node, goIconGift);
    PIECE(Label, txtPrice);
    PIECE(Label, txtOldPrice);
    PIECE(Node, goIconDollars);
    PIECE(Node, goIconDiamonds);
    /// Off for the actions that can be repeated at will, whatever time the server names.
    PROPERTY(bool, hasCooldown, false);
};

} // namespace velmora
