#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// What a tap on the box event's currency found, or that nothing is left to find; its picture leads to the box.
class EventBoxCollectorPopup : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Events/Box/EventBoxCollectorPopup";

    void ShowCollected(const std::string& description);
    void ShowNotCollected();
    void OnClickEventThumb();

private:
    void OnCreate() override;

    PIECE(PopupController, popupController);
    PIECE(PictureView, rawEventThumb);
    PIECE(Button, btnEventThumb);
    PIECE(Button, btnToTheBox);
    PIECE(Button, btnOk);
    PIECE(Node, collected);
    PIECE(PictureView, rawCurrencyThumb);
    PIECE(Label, txtDescription);
    PIECE(Node, notCollected);
    PIECE(PictureView, rawBoxCurrencyThumb);
    PIECE(PictureView, rawCollectedCurrencyThumb);
};

} // namespace velmora
