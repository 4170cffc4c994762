#pragma once

#include "social/gallery/camera/CameraItemCellView.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// The backgrounds or the pets that the camera offers, with the chosen one of each marked. The owner puts its own
/// items into `data` before each reload.
class CameraRecycledList : public RecycledListController<CameraItemPtr> {
public:
    enum ScrollType { None = 0, Backgrounds = 1, Pets = 2 };

    void Initiate(ListView* list);
    CellView* GetCellView(RecyclingScroller& list, int dataIndex, int cellIndex) override;

    CameraItemPtr selectedItemBackground;
    CameraItemPtr selectedItemPet;
    int currentScrollType = None;
    Ref<CameraItemCellView> previousSelection;
};

} // namespace velmora
