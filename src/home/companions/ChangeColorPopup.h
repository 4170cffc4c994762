#pragma once

#include <map>

#include "core/net/PostFields.h"
#include "core/net/TapGuard.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/ColorPickerController.h"
#include "ui_kit/prices/PriceButton.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// Base of the dialogs that show a pet or a car in another colour and sell it: "Prefabs/Companions/ChangeColorPopup".
class ChangeColorPopup : public Component {
public:
    static constexpr Price kPrice{Resource::Diamonds, 5};

protected:
    /// Shows the dialog on the present colour; the caller fills `colorPicker`.
    void Open(const std::string& name, int color);
    /// Asks for the colour. `onChanged` runs when the server has agreed.
    void RequestColor(const std::string& route, const PostFields& fields, std::function<void()> onChanged);

    virtual std::string PictureIn(int color) const = 0;
    /// She has tapped the buy button, and can pay.
    virtual void OnClickChangeToNewSkin(int color) = 0;

    PIECE(ColorPickerController, colorPicker);

private:
    void OnCreate() override;
    void OnClickColor(Ref<ColorCellView> cell);
    void Preview(int color);

    PIECE(PopupController, popupController);
    PIECE(Label, txtName);
    PIECE(PictureView, preview);
    PIECE(PriceButton, buySkinButton);
    int presentColor = 0;
    int selectedColor = 0;
    std::map<int, FrameList> alreadyLoadedImages;
    TapGuard isButtonClicked;
};

} // namespace velmora
