#pragma once

#include <array>

#include "base/Callback.h"
#include "engine/ui/graphics/Image.h"
#include "events/prize_games/slot_machine/SlotMachineData.h"

namespace velmora {

/// The motion of a reel strip of six icons, 100 units apart, that turns upward through a window at 0 and wraps.
struct ReelStrip {
    static constexpr float kSpacing = 100;

    /// The place of each symbol's icon; the one at 0 is shown.
    std::array<float, kSlotSymbolCount> positions = {0, -100, -200, -300, -400, -500};
    float currentSpeed = 0;
    bool spin = false;
    int stopAt = -1;

    /// Moves every icon up, and wraps those that leave the top.
    void Shift(float amount);
    /// One frame. True when the reel has just come to rest on its target.
    bool Step(float delta, float startSpeed, float maxSpeed);
};

/// One reel of the slot machine.
class EventSlotMachineSlotSpin : public Component {
public:
    /// At a speed between `StartSpeed` and `MaxSpeed`, without a target.
    void StartSpin();
    /// It lands on that symbol within one turn of its strip.
    void StopSpinAt(int id, Action onStop = {});
    /// The icon it stopped on blinks. Only after a stop order.
    void AnimateWin();
    bool IsSpinning() const { return strip.spin; }

    PIECES(Image, icons);
    PROPERTY(float, StartSpeed, 500);
    PROPERTY(float, MaxSpeed, 1000);

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaceIcons();
    Routine BlinkWin(int symbol);

    ReelStrip strip;
    Action OnStopAction;
    RoutineHandle blink;
};

} // namespace velmora
