/*
 * Declares the list cell that shows one row of a party's album and passes its taps on, to a popup
 * for looking and to the gallery panel for saving.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "party/center/records/PartyCenterPartyPhotoData.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

class PartyCenterPartyGalleryPanel;

/// A row of the party's album: two photos, each with its name and a button that keeps it in her own gallery.
class PartyCenterPartyGalleryPhotosCellView : public CellView {
public:
    void Populate(const PartyCenterPartyPhotoRow& rowData, PartyCenterPartyGalleryPanel* mainPanel);

    // Needs no check for a missing photo, unlike the right side, because the left photo is a plain
    // value in the row.
    void OnLeftPhotoClick() { OpenPhoto(*leftImage, leftName->Text(), photosRow.leftPhoto); }
    void OnRightPhotoClick();
    void OnSaveLeftPhotoClick();
    void OnSaveRightPhotoClick();

    PartyCenterPartyPhotoRow photosRow;

private:
    void OnCreate() override;
    void OpenPhoto(const PictureView& picture, const std::string& name, const PartyCenterPartyPhotoData& photo);

    PIECE(Node, transLeftPhoto);
    PIECE(Node, transRightPhoto);
    PIECE(PictureView, leftImage);
    PIECE(PictureView, rightImage);
    PIECE(Label, leftName);
    PIECE(Label, rightName);
    PIECE(Button, btnLeftPhoto);
    PIECE(Button, btnRightPhoto);
    PIECE(Button, btnSaveLeftPhoto);
    PIECE(Button, btnSaveRightPhoto);

    // Empty until Populate sets it, so the save handlers check it before calling the panel.
    Ref<PartyCenterPartyGalleryPanel> partyGalleryPanel;
};

} // namespace velmora
