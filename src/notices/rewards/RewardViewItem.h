#pragma once

#include "avatar/items/WearBase.h"
#include "engine/ui/controls/Button.h"
#include "notices/rewards/RewardView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A garment that was won. A tap shows it on the lady.
class RewardViewItem : public RewardView {
public:
    void Set(const WearPtr& item);

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(PictureView, rawImgThumb);
    WearPtr currentItem;
};

} // namespace velmora
