/*
 * Fills a list row with two albums and connects their buttons to the callbacks that the row
 * brings. Populate stores the album ids first and then starts the cover downloads, and ShowCover
 * accepts a cover only while its id is still the one stored. The right slot may be empty, which an
 * id of 0 marks for the cover and click handlers alike.
 */
#include "social/gallery/lists/GalleryAlbumCell.h"

#include "core/net/WebCom.h"

namespace velmora {
namespace {

constexpr char kDefaultCover[] = "/img/layout/gallery-album-cover.jpg";

// Labels are optional in the layout, so a missing one is passed over.
void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowIf(Node* node, bool active) {
    if (node) node->SetActive(active);
}

} // namespace

REGISTER_COMPONENT(GalleryAlbumsRowCellView);
REGISTER_COMPONENT(GalleryAlbumsCellView);

void GalleryAlbumCell::OnCreate() {
    btnLeft->onClick.Connect(this, &GalleryAlbumCell::OnLeftAlbumClick);
    btnRight->onClick.Connect(this, &GalleryAlbumCell::OnRightAlbumClick);
    leftBtnSelect->onClick.Connect(this, &GalleryAlbumCell::OnLeftAlbumOptionsClick);
    rightBtnSelect->onClick.Connect(this, &GalleryAlbumCell::OnRightAlbumOptionsClick);
}

void GalleryAlbumCell::Populate(const AlbumsRow& row) {
    shownRow = row;
    OnAlbumClick = row->OnAlbumClick;
    OnAlbumOptions = row->OnAlbumOptions;
    selectMode = row->selectMode;
    leftBtnSelect->SetActive(row->isMyLady);
    rightBtnSelect->SetActive(row->isMyLady && row->RightAlbum);
    ShowLeft(*row->LeftAlbum);
    ShowRight(row->RightAlbum.get());
    // Hides the cover of the row shown before until the new one arrives.
    leftImage->SetAlpha(0);
    row->DownloadPhotos(
        {this, [this](const SpritePtr& cover, int id) { ShowCover(*leftImage, leftAlbumId, cover, id); }},
        {this, [this](const SpritePtr& cover, int id) { ShowCover(*rightImage, rightAlbumId, cover, id); }});
}

void GalleryAlbumCell::ShowLeft(GalleryAlbum& album) {
    leftAlbumId = album.id;
    SetText(leftName, NameOf(album));
    SetText(leftNumbers, album.CountText());
    ShowIf(leftSelect, selectMode);
    // The default cover goes into the album record itself, before DownloadPhotos is called.
    if (album.photos_count <= 0) album.album_cover_url = WebCom::IMG_URL + kDefaultCover;
}

void GalleryAlbumCell::ShowRight(GalleryAlbum* album) {
    if (!album) {
        // With 0 here a late cover is ignored, and so are clicks on the right half.
        rightAlbumId = 0;
        rightImage->SetColor(Color{0, 0, 0, 0});
        if (rightBackground) rightBackground->SetColor(Color{0, 0, 0, 0});
        rightImage->SetSprite(nullptr);
        SetText(rightName, "");
        SetText(rightNumbers, "");
        containerAlbumRight->SetActive(false);
        return;
    }
    containerAlbumRight->SetActive(true);
    rightAlbumId = album->id;
    SetText(rightName, NameOf(*album));
    SetText(rightNumbers, album->CountText());
    if (album->photos_count <= 0) album->album_cover_url = WebCom::IMG_URL + kDefaultCover;
    ShowIf(rightSelect, selectMode);
    // White but transparent, so the slot stays blank until ShowCover makes it opaque.
    rightImage->SetColor(Color{1, 1, 1, 0});
    if (rightBackground) rightBackground->SetColor(Color{1, 1, 1, 1});
}

// If album 12 was asked for and the cell now shows 30, the cover of 12 is dropped.
void GalleryAlbumCell::ShowCover(Image& image, int& shownId, const SpritePtr& cover, int albumId) {
    // A recycled cell shows another album by the time a slow cover arrives.
    if (albumId <= 0 || shownId != albumId) return;
    image.SetSprite(cover);
    image.SetColor(Color{1, 1, 1, 1});
}

std::string GalleryAlbumCell::NameOf(const GalleryAlbum& album) const {
    return ShortensNames() ? FormatAlbumName(album.name) : album.name;
}

void GalleryAlbumCell::OnLeftAlbumClick() {
    OnAlbumClick(leftAlbumId, selectMode);
}

void GalleryAlbumCell::OnRightAlbumClick() {
    if (rightAlbumId > 0) OnAlbumClick(rightAlbumId, selectMode);
}

void GalleryAlbumCell::OnLeftAlbumOptionsClick() {
    OpenOptions(*leftBtnSelect, leftAlbumId);
}

void GalleryAlbumCell::OnRightAlbumOptionsClick() {
    if (rightAlbumId > 0) OpenOptions(*rightBtnSelect, rightAlbumId);
}

void GalleryAlbumCell::OpenOptions(Button& button, int albumId) {
    // The options node is moved to the pressed button before the callback runs.
    if (options) options->SetWorldPosition(button.node->WorldPosition());
    OnAlbumOptions(albumId, Ref<Node>(button.node));
}

} // namespace velmora
