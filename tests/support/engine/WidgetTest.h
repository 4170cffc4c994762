#pragma once

#include "support/engine/Fingers.h"
#include "support/engine/MarkupTest.h"

namespace velmora {

/// A test that writes its screen as markup, with the game's theme, and plays it with fingers.
class WidgetTest : public MarkupTest {
protected:
    WidgetTest() { UseGameAssets(); }

    Fingers fingers{[this] { Step(); }};
};

} // namespace velmora
