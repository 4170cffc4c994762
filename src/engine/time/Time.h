#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace velmora {

/// The game's clocks, in seconds. All of them follow the one `Clock` that the engine was given.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// The length of this frame, without pauses; inside a fixed step, that of the step.
    static float Delta() { return state.isInFixedStep ? kFixedStep : state.delta; }
    static float SmoothDelta() { return state.smoothDelta; }
    /// The sum of all frames so far: it stands still during a frame, and during a pause.
    static double SinceStart() { return state.sinceStart; }
    /// Runs on through pauses and while the device sleeps.
    static double RealSinceStart() { return state.clock->Now(); }
    /// The device's date, in seconds since 1970 UTC.
    static double UnixTime() { return state.clock->UnixTime(); }
    static int64_t FrameCount() { return state.frameCount; }

    /// The frames a second that the main loop keeps to.
    static int FrameCap() { return state.frameCap; }
    static void SetFrameCap(int framesPerSecond) { state.frameCap = framesPerSecond; }

private:
    friend class Engine;

    struct State {
        const Clock* clock = nullptr;
        double lastReading = 0;
        double sinceStart = 0;
        double owedToFixedSteps = 0;
        float delta = 0;
        float smoothDelta = 0;
        int64_t frameCount = 0;
        int frameCap = 60;
        bool isInFixedStep = false;
    };

    static void Start(const Clock& clock);
    static void BeginFrame();
    /// Enters the next fixed step that this frame owes, or returns false.
    static bool NextFixedStep();
    static void SkipPause();

    static State state;
};

} // namespace velmora
