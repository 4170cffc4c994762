#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/ManualClock.h"

namespace velmora {

/// Base of the fixtures whose time the test steps. Each holds its own engine, after whatever must outlive the tree.
class SteppedTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    Node* Root() const { return Scenes::Current().Root(); }

    /// These throw when there is none.
    Node* Named(std::string_view path) const { return &*Ref(Root()->Find(path)); }
    template <class T>
    T& Named(std::string_view path) const {
        return *Ref(Named(path)->Get<T>());
    }
    bool IsShown(std::string_view path) const { return Named(path)->IsActiveInTree(); }

    void Step(int frames = 1, double frameLength = kFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(frameLength);
            RunFrame();
        }
    }

    void RunFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

    ManualClock clock;

private:
    virtual void RunFrame() = 0;
};

} // namespace velmora
