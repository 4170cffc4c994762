#pragma once

#include "support/core/CoreTest.h"
#include "support/engine/Fingers.h"
#include "support/engine/TestTemplates.h"

namespace velmora {

/// A test with a core, fingers, and the game's templates under one of its own.
class KitTest : public CoreTest {
protected:
    /// The first component of that class in the new tree.
    template <class T>
    Ref<T> Create(const std::string& xml) {
        return Ref(templates.Create(xml, Root()))->GetInChildren<T>(Search::All);
    }

    /// An action that adds its letter to `heard`.
    Action Note(char letter) {
        return {owner, [this, letter] { heard += letter; }};
    }

    Fingers fingers{[this] { Step(); }};
    std::string heard;

private:
    TestTemplates templates;
};

} // namespace velmora
