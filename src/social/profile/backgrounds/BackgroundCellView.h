#pragma once

#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/scroll/CellView.h"
#include "social/profile/backgrounds/BackgroundItemData.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// A background or a pet in a list to choose from, with its price while it is for sale.
class BackgroundCellView : public CellView {
public:
    void Populate(const BackgroundItemData& item);
    /// The border of the chosen one.
    void Select() { goSelection->SetActive(true); }
    void DeSelect() { goSelection->SetActive(false); }
    void HidePrice() { goPrice->SetActive(false); }

    BackgroundItemData data;

private:
    PIECE(DownloadedImageHandler, imgThumb);
    PIECE(Node, goSelection);
    PIECE(Node, goPrice);
    PIECE(PriceView, price);
};

/// The list of `BackgroundCellView`s, which remembers the chosen item and its cell.
class BackgroundsList : public RecycledListController<BackgroundItemData> {
public:
    void Initiate(ListView* list);

    std::optional<BackgroundItemData> selectedItemBackground;
    Ref<BackgroundCellView> previousSelection;
};

} // namespace velmora
