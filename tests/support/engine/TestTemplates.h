#pragma once

#include <fstream>

#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {

/// While it lives, the templates that a test writes are found ahead of the game's.
class TestTemplates {
public:
    TestTemplates() { ShowGameAssets(); }
    // Forgetting stops the reading ahead first, which reads the folders on a thread of its own.
    ~TestTemplates() {
        Templates::Forget();
        Assets::SetFolders({Assets::DefaultFolder()});
    }

    void ShowGameAssets() const { Assets::SetFolders({folder.Path(), Assets::DefaultFolder()}); }
    void HideGameAssets() const { Assets::SetFolders({folder.Path()}); }

    void Write(const std::string& path, const std::string& xml) const {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        std::ofstream(folder.Path() / (path + ".xml")) << xml;
        Templates::Forget();
    }

    Node* Create(const std::string& xml, Node* parent) const {
        Write("Test", xml);
        return Templates::Create("Test", parent);
    }

private:
    TemporaryFolder folder;
};

} // namespace velmora
