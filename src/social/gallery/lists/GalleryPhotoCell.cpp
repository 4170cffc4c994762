/*
 * Fills one gallery row with a left photo and, where there is one, a right photo, then shows each
 * picture as its download ends. Populate keeps the row's ids and callbacks, makes both images
 * transparent and starts the downloads. The texture handlers compare ids before ShowPicture sizes
 * and reveals a picture, and clicks pass the same ids to the row's callbacks. Populate has to run
 * before a click can be served, since it sets those callbacks.
 */
#include "social/gallery/lists/GalleryPhotoCell.h"

namespace velmora {

REGISTER_COMPONENT(GalleryPhotosRowCellView);
REGISTER_COMPONENT(GalleryPhotosCellView);

void GalleryPhotoCell::OnCreate() {
    btnLeft->onClick.Connect(this, &GalleryPhotoCell::OnLeftPhotoClick);
    btnRight->onClick.Connect(this, &GalleryPhotoCell::OnRightPhotoClick);
    leftOptionsButton->onClick.Connect(this, &GalleryPhotoCell::OnLeftPhotoOptionsClick);
    rightOptionsButton->onClick.Connect(this, &GalleryPhotoCell::OnRightPhotoOptionsClick);
}

void GalleryPhotoCell::Populate(const PhotosRow& row) {
    currentPhotoData = row;
    // A slot shows nothing until its own picture arrives.
    leftImage->SetColor(Color{1, 1, 1, 0});
    rightImage->SetColor(Color{1, 1, 1, 0});
    leftPhotoId = row->LeftPhoto->id;
    OnPhotoClick = row->OnPhotoClick;
    OnPhotoOptions = row->OnPhotoOptions;

    const bool hasRight = row->RightPhoto != nullptr;
    leftOptionsButton->SetActive(row->isMyLady);
    rightOptionsButton->SetActive(row->isMyLady && hasRight);
    leftLoading->SetActive(true);
    leftName->SetText(NameOf(*row->LeftPhoto));
    for (Node* rightPart : {goImgOverlayRight, rightLoading, rightFooter, containerPhotoRight})
        rightPart->SetActive(hasRight);
    // Zero marks an empty right slot: the right click, options and texture handlers all require an
    // id above 0.
    rightPhotoId = hasRight ? row->RightPhoto->id : 0;
    rightName->SetText(hasRight ? NameOf(*row->RightPhoto) : "");
    if (!hasRight) rightImage->SetSprite(nullptr);
    // Comes last because the handlers compare against the ids set above; a picture handed over at
    // once would otherwise be dropped.
    row->DownloadPhotos({this, &GalleryPhotoCell::OnLeftTextureDone}, {this, &GalleryPhotoCell::OnRightTextureDone});
}

void GalleryPhotoCell::OnLeftTextureDone(const SpritePtr& picture, int photoId) {
    // The cell may have been populated with another row since this download began, so a picture
    // for the earlier id is ignored.
    if (photoId != leftPhotoId) return;
    ShowPicture(*leftImage, *containerPhotoLeft, *leftLoading, picture);
}

void GalleryPhotoCell::OnRightTextureDone(const SpritePtr& picture, int photoId) {
    if (photoId != rightPhotoId || rightPhotoId <= 0) return;
    ShowPicture(*rightImage, *containerPhotoRight, *rightLoading, picture);
}

void GalleryPhotoCell::ShowPicture(Image& image, Node& container, Node& loading, const SpritePtr& picture) {
    ResizePhoto(picture, *image.node);
    image.SetSprite(picture);
    image.SetColor(Color{1, 1, 1, 1});
    container.SetActive(true);
    loading.SetActive(false);
}

void GalleryPhotoCell::ResizePhoto(const SpritePtr& picture, Node& image) {
    if (!picture || !image.Parent()) return;
    const Vec2 size = picture->Size();
    if (size.y <= 0) return;
    const float height = image.Parent()->Size().y;
    // A picture of 400 by 200 in a slot 300 high becomes 600 by 300.
    image.SetSize({size.x / size.y * height, height});
}

std::string GalleryPhotoCell::NameOf(const GalleryPhoto& photo) const {
    return ShortensNames() ? FormatPhotoName(photo.name) : photo.name;
}

void GalleryPhotoCell::OnLeftPhotoClick() {
    OnPhotoClick(leftPhotoId, leftImage->GetSprite());
}

void GalleryPhotoCell::OnRightPhotoClick() {
    if (rightPhotoId > 0) OnPhotoClick(rightPhotoId, rightImage->GetSprite());
}

void GalleryPhotoCell::OnLeftPhotoOptionsClick() {
    OpenOptions(*leftOptionsButton, leftPhotoId);
}

void GalleryPhotoCell::OnRightPhotoOptionsClick() {
    if (rightPhotoId > 0) OpenOptions(*rightOptionsButton, rightPhotoId);
}

void GalleryPhotoCell::OpenOptions(Button& button, int photoId) {
    if (options) options->SetWorldPosition(button.node->WorldPosition());
    OnPhotoOptions(photoId, Ref<Node>(button.node));
}

} // namespace velmora
