/*
 * Shows a camera item in a reusable cell: its thumbnail, and either the level it needs or its
 * price while it is locked. The thumbnail comes from the item's own cache when filled, otherwise
 * from a download that fills it. A click passes the item to the callback that came with it.
 */
#include "social/gallery/camera/CameraItemCellView.h"

#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(CameraItemCellView);

void CameraItemCellView::Populate(const CameraItemPtr& item) {
    // A null item leaves the cell exactly as it was, including its former item.
    if (!item) return;
    data = item;
    OnItemClickEvent = item->OnItemClickEvent;
    ShowThumb(*item);
    // Every lock and price sign is hidden first, since a reused cell may still show those of its
    // last item; ShowLock then turns on what applies.
    for (Node* sign : {&*lockedLevel, &*priceDollars, &*priceDiamonstEmeralds}) sign->SetActive(false);
    if (imgDiamonds) imgDiamonds->SetActive(false);
    if (imgEmeralds) imgEmeralds->SetActive(false);
    itemThumbView->ToggleRawImage(true);
    if (!item->unlocked) ShowLock(*item);
    SetActive(true);
}

void CameraItemCellView::ShowThumb(CameraItemData& item) {
    if (goNoPicture) goNoPicture->SetActive(item.thumbUrl.empty());
    // An entry without a picture also drops the old texture and stops the loading circle, as no
    // download will follow to do so.
    if (item.thumbUrl.empty()) {
        itemThumbView->SetUpItemThumb();
        itemThumbView->ApplyRawImageTexture({});
        itemThumbView->imageHandler->ClearImages();
        itemThumbView->ToggleLoadingCircle(false);
        return;
    }
    if (!item.thumbCache.empty()) {
        itemThumbView->ShowPicture(item.thumbCache);
        return;
    }
    itemThumbView->SetUpItemThumb();
    itemThumbView->imageHandler->ClearImages();
    // The id is captured by value and compared on arrival; the frames still land in the item's
    // cache when the cell has moved on.
    item.DownloadThumb({this, [this, id = item.id](const FrameList& frames) {
                            // A recycled cell shows another item by the time a slow thumbnail arrives.
                            if (data && data->id == id) OnTextureDone(frames);
                        }});
}

void CameraItemCellView::OnTextureDone(const FrameList& frames) {
    itemThumbView->ShowPicture(frames);
}

void CameraItemCellView::ReleaseThumb() {
    // The cache is emptied along with the cell, or the item would go on holding the frames.
    if (data) data->thumbCache.clear();
    itemThumbView->imageHandler->ClearImages();
}

void CameraItemCellView::ShowLock(const CameraItemData& item) {
    // The level comes before the price: with a minimum of 5, a player at level 4 sees the level
    // sign, and at level 5 the price.
    if (PlayerData.level < item.minLevel) {
        lockedLevel->SetActive(true);
        txtLockedLevel->SetText(Translate("camera_background_level", item.minLevel));
        return;
    }
    const std::string price = Utilities::FormatNumbers(item.price, true, false);
    if (item.currencyType == Resource::Dollars) {
        priceDollars->SetActive(true);
        txtPriceDollars->SetText(price);
        return;
    }
    priceDiamonstEmeralds->SetActive(true);
    txtPriceDiamondsEmeralds->SetText(price);
    // Any currency other than dollars and emeralds gets the diamonds icon.
    const bool emeralds = item.currencyType == Resource::Emeralds;
    if (imgEmeralds) imgEmeralds->SetActive(emeralds);
    if (imgDiamonds) imgDiamonds->SetActive(!emeralds);
}

void CameraItemCellView::Select() {
    itemThumbView->PlayForwardDefaultBorderEffect();
}

void CameraItemCellView::DeSelect() {
    itemThumbView->PlayReverseDefaultBorderEffect();
}

void CameraItemCellView::ClickEvent() {
    if (data) OnItemClickEvent(data);
}

} // namespace velmora
