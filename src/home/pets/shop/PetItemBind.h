#pragma once

#include "avatar/companions/PetData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A pet for sale, on its place in the shop or in the buy dialog.
class PetItemBind : public Component {
public:
    void Bind(const PetData& pet);
    /// On its place it has its signs and takes taps; in the dialog it has neither.
    void SetOnShelf(bool isOnShelf);
    void ChangeSelectedColor(int skinId);
    std::string RequiredLevelText() const;
    /// What its shown signs take on the canvas, the price below the place among them; empty without any.
    Rect ShownSignsBounds() const;
    /// Its signs that show: the price, the level that it asks, the limited offer's.
    std::vector<const Node*> ShownSigns() const;
    /// The pet's picture, her face in it.
    const Node* Body() const { return body ? body->node : nullptr; }

    PetData data;
    PIECE(Button, selectPetButton);

private:
    void UpdateSigns();

    PIECE(PictureView, body);
    PIECE(Node, signs);
    PIECE(Node, limitedPetSign);
    PIECE(Node, lockedSign);
    PIECE(Label, levelRequiredText);
    PIECE(Node, priceSign);
    PIECE(PriceView, price);
};

} // namespace velmora
