/*
 * Previews something in different colours and handles the purchase of one. Open and each click on
 * a colour go through Preview, which sets selectedColor; the buy button passes that to the
 * subclass, which can send its request through RequestColor. isButtonClicked is held by the
 * request and keeps the button from buying twice.
 */
#include "home/companions/ChangeColorPopup.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

void ChangeColorPopup::OnCreate() {
    colorPicker->onColorClick.Connect(this, &ChangeColorPopup::OnClickColor);
    buySkinButton->Show(kPrice);
    buySkinButton->onClick.Connect(this, [this] {
        if (!isButtonClicked && GUIManager::instance->ValidateSpending(kPrice)) OnClickChangeToNewSkin(selectedColor);
    });
}

void ChangeColorPopup::Open(const std::string& name, int color) {
    popupController->Show();
    Translation::SetText(txtName, name);
    presentColor = color;
    // The pictures are kept by colour alone, so those from an earlier opening must go before
    // Preview looks for one.
    alreadyLoadedImages.clear();
    Preview(color);
}

void ChangeColorPopup::OnClickColor(Ref<ColorCellView> cell) {
    colorPicker->SelectTab(cell);
    Preview(cell->data.itemColor.id);
}

void ChangeColorPopup::Preview(int color) {
    selectedColor = color;
    // The colour that it already has can be looked at but not bought.
    buySkinButton->SetInteractable(color != presentColor);
    if (alreadyLoadedImages.contains(color)) return preview->Show(alreadyLoadedImages.at(color));
    preview->Load(PictureIn(color), {this, [this, color] { alreadyLoadedImages[color] = preview->Frames(); }});
}

void ChangeColorPopup::RequestColor(const std::string& route, const PostFields& fields,
                                    std::function<void()> onChanged) {
    const auto onAnswer = [this, onChanged = std::move(onChanged)](const Json& answer) {
        // A refusal leaves the dialog open with the server's message, and onChanged does not run.
        if (!IsAccepted(answer)) return NotifyMessage(answer);
        onChanged();
        popupController->Hide();
    };
    WebCom::instance->Request(this, route, fields, onAnswer, {.holding = isButtonClicked, .refreshesBalances = true});
}

} // namespace velmora
