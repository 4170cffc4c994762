#pragma once

#include "base/Json.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A garment that comes with the game's thanks. A tap shows it on the lady.
class AppreciationPopupThumbView : public Component {
public:
    void Set(const Json& item);

private:
    void OnCreate() override;
    void OnThumbClick();

    PIECE(Button, button);
    PIECE(ItemThumbView, itemThumbView);
    Json itemData;
};

} // namespace velmora
