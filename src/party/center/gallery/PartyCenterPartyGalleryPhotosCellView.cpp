/*
 * Fills one row of the album and answers the taps on its two photos. Populate keeps the row and
 * the panel, and the handlers work from these later: a tap on a picture opens it large in a popup,
 * while a tap on a save button passes the photo's id to the panel, which makes the request.
 */
#include "party/center/gallery/PartyCenterPartyGalleryPhotosCellView.h"

#include "core/pictures/Decoding.h"
#include "engine/templates/Templates.h"
#include "party/center/gallery/PartyCenterPartyGalleryPanel.h"
#include "shell/GUIManager.h"
#include "ui_kit/dialogs/PhotoPopup.h"

namespace velmora {

REGISTER_COMPONENT(PartyCenterPartyGalleryPhotosCellView);

void PartyCenterPartyGalleryPhotosCellView::OnCreate() {
    btnLeftPhoto->onClick.Connect(this, &PartyCenterPartyGalleryPhotosCellView::OnLeftPhotoClick);
    btnRightPhoto->onClick.Connect(this, &PartyCenterPartyGalleryPhotosCellView::OnRightPhotoClick);
    btnSaveLeftPhoto->onClick.Connect(this, &PartyCenterPartyGalleryPhotosCellView::OnSaveLeftPhotoClick);
    btnSaveRightPhoto->onClick.Connect(this, &PartyCenterPartyGalleryPhotosCellView::OnSaveRightPhotoClick);
}

void PartyCenterPartyGalleryPhotosCellView::Populate(const PartyCenterPartyPhotoRow& rowData,
                                                     PartyCenterPartyGalleryPanel* mainPanel) {
    // Taps come long after this call, so the row is kept for them, and is replaced each time the
    // cell is filled again.
    photosRow = rowData;
    partyGalleryPanel = mainPanel;
    // Each side shows the photo of this row, never one that a former row is still waiting for.
    leftImage->Load(rowData.leftPhoto.imgUrl);
    leftName->SetText(rowData.leftPhoto.name);
    transRightPhoto->SetActive(rowData.rightPhoto.has_value());
    // A row may lack its right photo, as the last one of an odd number does; clearing the picture
    // keeps a reused cell from holding on to a former row's.
    if (!rowData.rightPhoto) return rightImage->Clear();
    rightImage->Load(rowData.rightPhoto->imgUrl);
    rightName->SetText(rowData.rightPhoto->name);
}

void PartyCenterPartyGalleryPhotosCellView::OnRightPhotoClick() {
    if (photosRow.rightPhoto) OpenPhoto(*rightImage, rightName->Text(), *photosRow.rightPhoto);
}

void PartyCenterPartyGalleryPhotosCellView::OpenPhoto(const PictureView& picture, const std::string& name,
                                                      const PartyCenterPartyPhotoData& photo) {
    // While the picture is still blank a tap opens nothing.
    if (IsBlank(picture.Frames())) return;
    auto* popup =
        Templates::Create<PhotoPopup>(PhotoPopup::kTemplate, GUIManager::instance->goScreenSafeAreaContainer.Get());
    if (popup) popup->Set(photo.imgUrl, name);
}

void PartyCenterPartyGalleryPhotosCellView::OnSaveLeftPhotoClick() {
    if (partyGalleryPanel) partyGalleryPanel->SavePhotoToPersonalGallery(photosRow.leftPhoto.photoId);
}

void PartyCenterPartyGalleryPhotosCellView::OnSaveRightPhotoClick() {
    // The right photo is optional, so it is checked before its id is read; the left one is part of
    // every row.
    if (partyGalleryPanel && photosRow.rightPhoto)
        partyGalleryPanel->SavePhotoToPersonalGallery(photosRow.rightPhoto->photoId);
}

} // namespace velmora
