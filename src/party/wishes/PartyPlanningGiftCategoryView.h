/*
 * Declares one cell of a category popup: the owner calls Populate on each cell, connects to the
 * public button, reads giftsType back when it is clicked, and moves the highlight from cell to
 * cell with SetSelected.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/wishes/PartyGifts.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A kind of gift in the categories' popup: its picture and title.
class PartyPlanningGiftCategoryView : public Component {
public:
    static constexpr char StaticPartThumbURL[] = "img/mobile/thumbs/party-planning/gifts-categories/";

    void Populate(PartyGiftType type, const std::string& title);
    void SetSelected(bool isSelected) { imgSelectedCategory->SetActive(isSelected); }

    PartyGiftType giftsType = PartyGiftType::LadyClothes;
    PIECE(Button, button);

private:
    PIECE(Label, txtCategoryName);
    PIECE(Node, imgSelectedCategory);
    PIECE(PictureView, rawImgCategory);
};

} // namespace velmora
