#pragma once

#include "engine/ui/controls/Button.h"
#include "home/cars/CarBonusesView.h"
#include "ui_kit/thumbs/PictureView.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The selected car on its turntable, with its name, paint, boosts and cool-down.
class CarController : public Component {
public:
    void SetView(const CarPtr& shown);
    /// Shows the cool-down, or else whether the boost can be activated.
    void RefreshCooldownTimerView();
    bool IsLoading() const { return isPictureLoading; }

    /// Some car's boost is running, and no other can start.
    bool hasActiveCar = false;
    PIECE(Button, btnActivate);
    PIECE(Button, btnRename);
    PIECE(Button, goColorButton);

private:
    PIECE(PictureView, imgCar);
    PIECE(Label, txtCarName);
    PIECE(Graphic, imgColorButton);
    PIECE(CarBonusesView, bonuses);
    PIECE(Node, goBonusDuration);
    PIECE(Label, txtBonusDurationTime);
    PIECE(Node, CoolDownTimerBackground);
    PIECE(Timer, txtCooldownTimer);
    PIECE(Node, txtOnlyOneActiveBonus);
    CarPtr car;
    bool isPictureLoading = false;
};

} // namespace velmora
