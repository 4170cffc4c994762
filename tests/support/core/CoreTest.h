#pragma once

#include <gtest/gtest.h>

#include "core/Core.h"
#include "engine/Engine.h"
#include "support/core/FakeShell.h"
#include "support/platform/TestPlatform.h"

namespace velmora {

/// A test with a blank core, an engine, and a platform whose server is the test.
class CoreTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    Node* Root() const { return Scenes::Current().Root(); }

    void Step(int frames = 1, double frameLength = kFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(frameLength);
            engine.Step([this] { platform.Poll(); });
        }
    }

    void RunFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

    /// Answers the oldest waiting request whose address holds `urlPart`, and delivers the answer.
    void Answer(std::string_view urlPart, std::string body, int status = 200) {
        http.Waiting(urlPart).Answer(std::move(body), status);
        platform.Poll();
    }

    void Fail(std::string_view urlPart, HttpResponse::State state = HttpResponse::State::Error) {
        http.Waiting(urlPart).Fail(state);
        platform.Poll();
    }

    ManualClock clock;
    TestPlatform platform{clock};
    FakeHttp& http = platform.fakeHttp;
    Core core;
    FakeShell shell;
    Engine engine{clock, 1};
    /// For the requests and connections of the test itself.
    Lifetime owner;
};

} // namespace velmora
