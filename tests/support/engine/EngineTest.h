#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/ManualClock.h"

namespace velmora {

/// A test with an engine of the reference size, whose time it steps.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    Node* Root() const { return Scenes::Current().Root(); }

    void Step(int frames = 1, double frameLength = kFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(frameLength);
            engine.Step();
        }
    }

    void RunFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

    ManualClock clock;
    Engine engine{clock, 1};
};

} // namespace velmora
