#pragma once

#include <optional>

#include "avatar/wardrobe/dressing/CurrentLook.h"
#include "avatar/wardrobe/outfits/OutfitCellView.h"
#include "avatar/wardrobe/outfits/OutfitNameDialog.h"
#include "avatar/wardrobe/outfits/OutfitSlots.h"
#include "core/net/TapGuard.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// The drawer of saved outfits, beside the figure that tries them on: "Prefabs/Wardrobe/Outfits".
class OutfitsPanelController : public Component {
public:
    void OnOpenOutfitsPanel();

    /// It has opened or closed.
    Signal<bool> onToggled;
    /// Wearing an outfit has brought some of its clothes back.
    Signal<> onMovedItemsOutOfArchive;

private:
    void OnCreate() override;
    static std::string Route(std::string_view ending);

    void OutfitsGetRequestDone(const Json& answer);
    void OnCloseOutfitsPanel();
    void Fill(OutfitCellView& cell, const OutfitData& outfit);
    void SearchOutfitOnChange();
    void Refresh();

    void OnSelectOutfitClicked(const OutfitData& outfit);
    void CancelSelection();
    void DeselectOutfit();
    void OnSaveOutfitPanel();
    bool IsOutfitLoading() const { return isOutfitRequested || look->IsLoading(); }

    void OpenSaveOutfitPopup();
    void OnAddNewOutfitClicked(const std::string& name);
    void OutfitAddRequest(const std::string& name, bool overwriteOutfit);
    void OnRenameButtonClicked(const OutfitData& outfit);
    void OutfitRenameRequest(const std::string& id, const std::string& name);
    void OnDeleteSelectedOutfitClicked(const OutfitData& outfit);
    void OutfitDeleteRequest(const std::string& id);

    PIECE(CurrentLook, look);
    PIECE(BetweenPosition, outfitsPanelTweenPosition);
    PIECE(ListView, outfitsList);
    PIECE(OutfitSlots, outfitSlots);
    PIECE(InputField, searchInput);
    PIECE(Node, searchIcon);
    PIECE(Button, searchCancel);
    PIECE(Node, goBtnOptionsPanel);
    PIECE(Node, goSelectionButtons);
    PIECE(Button, btnAddOutfit);
    PIECE(Button, goBtnSaveOutfit);
    PIECE(Button, goCancelOutfitSelection);
    PIECE(Button, goCancelOutfitsPanel);
    PIECE(OutfitNameDialog, outfitAddPopup);
    PIECE(OutfitNameDialog, renameOutfitPopUp);

    /// All of them; the list holds those that match the search.
    std::vector<OutfitData> outfitsData;
    RecycledListController<OutfitData> outfitsRecycledList;
    /// The outfit that is being tried on.
    std::optional<std::string> selectedId;
    TapGuard isOutfitRequested;
    TapGuard isButtonClicked;
};

} // namespace velmora
