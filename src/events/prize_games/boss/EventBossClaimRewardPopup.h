#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// The rewards of a boss that is down: the outfit on her lady, and its pieces.
class EventBossClaimRewardPopup : public Component {
public:
    void Open(const Json& answer);
    void Hide() { popupController->Hide(); }

    PIECE(Button, btnClaim);
    Signal<Ref<EventItemThumbView>> onThumbClick;

private:
    void OnCreate() override;
    void AddThumbs(const Json& rewards);

    PIECE(PopupController, popupController);
    PIECE(Node, itemThumbContainer);
    PIECE(EventItemThumbView, itemThumbPrefab);
    PIECE(Node, ladyOutfitContainer);
    PIECE(PictureView, rawLadyOutfitPrefab);
};

} // namespace velmora
