#pragma once

#include <fstream>

#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "support/core/CoreTest.h"
#include "support/engine/Fingers.h"

namespace velmora {

/// A test with a core, fingers, and the game's templates under one of its own.
class KitTest : public CoreTest {
protected:
    KitTest() { Assets::SetFolders({folder.Path(), Assets::DefaultFolder()}); }
    ~KitTest() override {
        Assets::SetFolders({Assets::DefaultFolder()});
        Templates::Forget();
    }

    /// The first component of that class in the new tree.
    template <class T>
    Ref<T> Create(const std::string& xml) {
        std::ofstream(folder.Path() / "Test.xml") << xml;
        Templates::Forget();
        return Ref(Templates::Create("Test", Root()))->GetInChildren<T>(Search::All);
    }

    bool IsShown(std::string_view path) const { return Ref(Root()->Find(path))->IsActiveInTree(); }
    /// An action that adds its letter to `heard`.
    Action Note(char letter) {
        return {owner, [this, letter] { heard += letter; }};
    }

    Fingers fingers{[this] { Step(); }};
    std::string heard;

private:
    TemporaryFolder folder;
};

} // namespace velmora
