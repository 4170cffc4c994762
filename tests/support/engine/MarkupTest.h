#pragma once

#include "engine/text/FontLibrary.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestTemplates.h"

namespace velmora {

/// A test that writes its own templates. It has the game's fonts, but not its theme or other assets.
class MarkupTest : public EngineTest {
protected:
    MarkupTest() {
        FontLibrary::Shared();
        templates.HideGameAssets();
    }

    /// Puts the game's theme and pictures behind the test's own templates.
    void UseGameAssets() const { templates.ShowGameAssets(); }
    void Write(const std::string& path, const std::string& xml) const { templates.Write(path, xml); }
    Node* Create(const std::string& xml) const { return templates.Create(xml, Root()); }
    Node* Create(const std::string& xml, Node* parent) const { return templates.Create(xml, parent); }

private:
    TestTemplates templates;
};

} // namespace velmora
