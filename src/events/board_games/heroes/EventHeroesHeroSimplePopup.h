#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// About a hero who cannot be challenged: beaten already, or not reached yet.
class EventHeroesHeroSimplePopup : public Component {
public:
    void Show(int heroIndex, bool isDefeated);

    PIECE(PopupController, popupController);

private:
    PIECE(Label, txtDescription);
    PIECE(PictureView, rawHeroOutfit);
};

} // namespace velmora
