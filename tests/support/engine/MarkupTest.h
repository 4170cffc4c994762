#pragma once

#include <fstream>

#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "engine/text/FontLibrary.h"
#include "support/base/TemporaryFolder.h"
#include "support/engine/EngineTest.h"

namespace velmora {

/// A test that writes its own templates. It has the game's fonts, but not its theme or other assets.
class MarkupTest : public EngineTest {
protected:
    MarkupTest() {
        FontLibrary::Shared();
        Assets::SetFolders({folder.Path()});
    }
    ~MarkupTest() override {
        Assets::SetFolders({Assets::DefaultFolder()});
        Templates::Forget();
    }

    /// Puts the game's theme and pictures behind the test's own templates.
    void UseGameAssets() const { Assets::SetFolders({folder.Path(), Assets::DefaultFolder()}); }

    void Write(const std::string& path, const std::string& xml) const {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / (path + ".xml")) << xml;
        Templates::Forget();
    }
    Node* Create(const std::string& xml) const {
        Write("Test", xml);
        return Templates::Create("Test", Root());
    }

private:
    TemporaryFolder folder;
};

} // namespace velmora
