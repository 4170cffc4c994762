#pragma once

#include "shell/GUIManager.h"
#include "support/core/CoreTest.h"
#include "support/engine/TestTemplates.h"

namespace velmora {

/// A test with the real shell over the core, and templates of its own ahead of the game's.
class ShellTest : public CoreTest {
protected:
    void Write(const std::string& path, const std::string& xml) const { templates.Write(path, xml); }

    GUIManager& gui = GUIManager::Install();

private:
    TestTemplates templates;
};

} // namespace velmora
