#pragma once

#include "core/Core.h"
#include "support/core/FakeShell.h"
#include "support/engine/SteppedTest.h"
#include "support/platform/TestPlatform.h"

namespace velmora {

/// A test with a blank core, an engine, and a platform whose server is the test.
class CoreTest : public SteppedTest {
protected:
    /// Answers the oldest waiting request whose address holds `urlPart`, and delivers the answer.
    void Answer(std::string_view urlPart, std::string body, int status = 200) {
        http.Waiting(urlPart).Answer(std::move(body), status);
        platform.Poll();
    }

    void Fail(std::string_view urlPart, HttpResponse::State state = HttpResponse::State::Error) {
        http.Waiting(urlPart).Fail(state);
        platform.Poll();
    }

    TestPlatform platform{clock};
    FakeHttp& http = platform.fakeHttp;
    Core core;
    FakeShell shell;
    Engine engine{clock, 1};
    /// For the requests and connections of the test itself.
    Lifetime owner;

private:
    void RunFrame() override {
        engine.Step([this] { platform.Poll(); });
    }
};

} // namespace velmora
