#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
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

/// A strip of categories has come to rest on the footer. It slides up from below as its screen opens, and an opening
/// around it on the way would take the footer's buttons in.
inline bool IsOnFooter(const Node* strip) {
    constexpr float kTolerance = 1;
    const float footerTop = GUIManager::instance->Footer->node->CanvasBounds().max.y;
    return IsShown(strip) && strip->CanvasBounds().min.y >= footerTop - kTolerance;
}

inline Action HideTooltips() {
    return {Tutorial::instance, &Tutorial::HideTooltips};
}

} // namespace velmora
