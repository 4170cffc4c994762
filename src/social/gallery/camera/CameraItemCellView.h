#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "social/gallery/camera/CameraItemData.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A background or a pet to choose, with its lock or its price.
class CameraItemCellView : public CellView {
public:
    void Populate(const CameraItemPtr& item);
    void Select();
    void DeSelect();
    void ClickEvent();
    void SetBorderEffectVisibility(float alpha) { itemThumbView->SetBorderEffectVisibility(alpha); }
    void PlayForwardBorderEffect() { itemThumbView->PlayForwardDefaultBorderEffect(); }
    void OnTextureDone(const FrameList& frames);
    /// Lets go of its thumbnail, and of its item's copy; showing the item again downloads it anew.
    void ReleaseThumb();

    CameraItemPtr data;
    Callback<CameraItemPtr> OnItemClickEvent;

    // The profile's background picker hides these after a purchase.
    PIECE(ItemThumbView, itemThumbView);
    PIECE(Node, priceDollars);
    PIECE(Label, txtPriceDollars);
    PIECE(Node, priceDiamonstEmeralds);
    PIECE(Label, txtPriceDiamondsEmeralds);
    OPTIONAL_PIECE(Image, imgDiamonds);
    OPTIONAL_PIECE(Image, imgEmeralds);
    PIECE(Node, lockedLevel);
    PIECE(Label, txtLockedLevel);
    /// Stands for the entry that has no picture: the photo without a background.
    OPTIONAL_PIECE(Node, goNoPicture);

private:
    void ShowThumb(CameraItemData& item);
    void ShowLock(const CameraItemData& item);
};

} // namespace velmora
