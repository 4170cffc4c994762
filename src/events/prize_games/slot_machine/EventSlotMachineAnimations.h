#pragma once

#include "engine/ui/graphics/Image.h"

namespace velmora {

/// The bulbs around the slot machine, and their three light effects: idle, spin start and stop.
class EventSlotMachineAnimations : public Component {
public:
    /// Stops the running effect first. 1 idle, 2 spin start, 3 stop.
    void StartEffect(int id);
    int RunningEffect() const { return effect.IsRunning() ? runningId : 0; }

    PIECES(Image, bulbs);
    PROPERTY(Color, onColor, Color::White());
    PROPERTY(Color, offColor, Color::FromBytes(0x8A, 0x50, 0x80));

private:
    void OnCreate() override;
    void SetAll(bool on);
    void SetBulb(size_t index, bool on);
    Routine Idle();
    Routine Chase();
    Routine Alternate();

    RoutineHandle effect;
    int runningId = 0;
};

} // namespace velmora
