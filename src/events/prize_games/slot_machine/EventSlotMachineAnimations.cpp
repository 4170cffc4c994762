/*
 * Paints the bulbs in timed patterns, each a routine that sets colours and then waits. StartEffect
 * stops the running routine before it starts the next, so two patterns never write to the bulbs at
 * once. Each routine ends by itself and leaves the bulbs as its last step set them.
 */
#include "events/prize_games/slot_machine/EventSlotMachineAnimations.h"

namespace velmora {
namespace {

constexpr int kIdleSteps = 10;
constexpr double kIdleStep = 0.5;
constexpr double kChaseStep = 0.06;
constexpr int kAlternations = 10;
constexpr double kAlternateStep = 0.2;

} // namespace

REGISTER_COMPONENT(EventSlotMachineAnimations);

void EventSlotMachineAnimations::OnCreate() {
    StartEffect(1);
}

void EventSlotMachineAnimations::StartEffect(int id) {
    // An id other than 1, 2 or 3 starts nothing: the bulbs keep their last colours and
    // RunningEffect gives 0.
    effect.Stop();
    runningId = id;
    if (id == 1) effect = StartRoutine(Idle());
    if (id == 2) effect = StartRoutine(Chase());
    if (id == 3) effect = StartRoutine(Alternate());
}

void EventSlotMachineAnimations::SetBulb(size_t index, bool on) {
    bulbs[index]->SetColor(on ? onColor : offColor);
}

void EventSlotMachineAnimations::SetAll(bool on) {
    for (size_t index = 0; index < bulbs.size(); ++index) SetBulb(index, on);
}

Routine EventSlotMachineAnimations::Idle() {
    for (int step = 0; step < kIdleSteps; ++step) {
        // Even steps are dark and odd ones lit, so the ten steps of 0.5 seconds end with the bulbs
        // on.
        SetAll(step % 2 == 1);
        co_await Seconds(kIdleStep);
    }
}

Routine EventSlotMachineAnimations::Chase() {
    SetAll(true);
    for (size_t dark = 0; dark < bulbs.size(); ++dark) {
        SetBulb(dark, false);
        co_await Seconds(kChaseStep);
        SetBulb(dark, true);
    }
}

Routine EventSlotMachineAnimations::Alternate() {
    SetAll(true);
    for (int round = 0; round < kAlternations; ++round) {
        for (const size_t lit : {0u, 1u}) {
            // 0 lights bulbs 0, 2, 4 and 1 lights bulbs 1, 3, 5.
            for (size_t index = 0; index < bulbs.size(); ++index) SetBulb(index, index % 2 == lit);
            co_await Seconds(kAlternateStep);
        }
    }
}

} // namespace velmora
