#pragma once

#include <fstream>

#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "support/base/TemporaryFolder.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Fingers.h"

namespace velmora {

/// A test that writes its screen as markup, with the game's theme, and plays it with fingers.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Assets::SetFolders({folder.Path(), Assets::DefaultFolder()}); }

    ~WidgetTest() override {
        Assets::SetFolders({Assets::DefaultFolder()});
        Templates::Forget();
    }

    /// Puts the markup into the scene, without running a frame.
    Node* Build(const std::string& xml) {
        static int count = 0;
        const std::string path = "Test" + std::to_string(++count);
        std::ofstream(folder.Path() / (path + ".xml")) << xml;
        return &*Ref(Templates::Create(path, Root()));
    }

    /// These throw when there is none.
    Node* Named(std::string_view name) const { return &*Ref(Root()->Find(name)); }
    template <class T>
    T& Named(std::string_view name) const {
        return *Ref(Named(name)->Get<T>());
    }

    Fingers fingers{[this] { Step(); }};

private:
    TemporaryFolder folder;
};

} // namespace velmora
