#pragma once

#include <fstream>

#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "support/base/TemporaryFolder.h"
#include "support/core/CoreTest.h"

namespace velmora {

/// A test with the real shell over the core, and templates of its own ahead of the game's.
class ShellTest : public CoreTest {
protected:
    ShellTest() { Assets::Prefer(folder.Path()); }
    ~ShellTest() override {
        Assets::SetFolders({Assets::DefaultFolder()});
        Templates::Forget();
    }

    void Write(const std::string& path, const std::string& xml) const {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / (path + ".xml")) << xml;
    }

    GUIManager& gui = GUIManager::Install();

private:
    TemporaryFolder folder;
};

} // namespace velmora
