#pragma once

#include "support/engine/Fingers.h"
#include "support/engine/MarkupTest.h"

namespace velmora {

/// A test that writes its screen as markup, with the game's theme, and plays it with fingers.
class WidgetTest : public MarkupTest {
protected:
    WidgetTest() { UseGameAssets(); }

    /// These throw when there is none.
    Node* Named(std::string_view name) const { return &*Ref(Root()->Find(name)); }
    template <class T>
    T& Named(std::string_view name) const {
        return *Ref(Named(name)->Get<T>());
    }

    Fingers fingers{[this] { Step(); }};
};

} // namespace velmora
