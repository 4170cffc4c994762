#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "shell/GUIManager.h"
#include "tutorial/Tutorial.h"

namespace velmora {

// What every script reads of the screen it leads through. A script runs only while its overlay exists.

inline Tutorial& Overlay() {
    return *Tutorial::instance;
}

inline const std::string& CurrentScene() {
    return GUIManager::instance->currentScene;
}

inline bool IsShown(const Node* node) {
    return node && node->IsActiveInTree();
}

inline Action HideTooltips() {
    return {Tutorial::instance, &Tutorial::HideTooltips};
}

} // namespace velmora
