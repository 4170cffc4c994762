#pragma once

#include "home/boyfriend/actions/BoyfriendActionView.h"

namespace velmora {

/// The bar of what the lady can do with her boyfriend now.
class BoyfriendActions : public Component {
public:
    void SetActions(const BoyfriendActionMap& actions);
    /// Covers the actions with the offer to move on.
    void SetComplete(bool isComplete) { goCompleteOverlay->SetActive(isComplete); }

    PIECE(BoyfriendActionView, kiss);
    PIECE(BoyfriendActionView, call);
    PIECE(BoyfriendActionView, date);
    PIECE(BoyfriendActionView, gift);

private:
    PIECE(Node, goCompleteOverlay);
    PROPERTY(SpritePtr, spriteKiss, {});
    PROPERTY(SpritePtr, spriteBag, {});
};

} // namespace velmora
