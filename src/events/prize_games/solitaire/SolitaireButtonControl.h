#pragma once

#include "core/net/TapGuard.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The one click guard of the solitaire scene, which its zone list and its card table share: one request at a time.
class SolitaireButtonControl : public Component {
public:
    TapGuard isButtonClicked;
};

/// What covers the card table and swallows taps while it is being built.
class SolitaireRaycastBlocker : public Component {
public:
    void SetActive(bool isActive) { raycastBlockerObject->SetActive(isActive); }
    bool IsActive() const { return raycastBlockerObject->IsActive(); }

    PIECE(Node, raycastBlockerObject);
};

} // namespace velmora
