#pragma once

#include "support/engine/SteppedTest.h"

namespace velmora {

/// A test with an engine of the reference size.
class EngineTest : public SteppedTest {
protected:
    Engine engine{clock, 1};

private:
    void RunFrame() override { engine.Step(); }
};

} // namespace velmora
