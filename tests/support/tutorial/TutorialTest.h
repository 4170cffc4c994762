#pragma once

#include "core/state/TutorialData.h"
#include "support/shell/ShellTest.h"
#include "tutorial/TutorialServices.h"

namespace velmora {

/// A test with the shell and the tutorial's services, her first play not begun, and the start's work settled.
class TutorialTest : public ShellTest {
protected:
    void SetUp() override {
        InstallTutorialServices();
        TutorialData = {};
        RunFor(0.2);
    }
};

} // namespace velmora
