/*
 * Declares the component behind the archive buttons, which works on the item list's current
 * selection and reports results by signal, so the owner can react without knowing about the
 * requests.
 */
#pragma once

#include "avatar/wardrobe/shelf/WardrobeCategories.h"
#include "avatar/wardrobe/shelf/WardrobeFavourites.h"
#include "avatar/wardrobe/shelf/WardrobeItemList.h"
#include "avatar/wardrobe/shelf/WardrobeShelf.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Puts the selected garment away, takes it back, or empties the archive.
class WardrobeArchive : public Component {
public:
    // Does nothing without a selected garment or while another move is under way.
    void AddToArchive();
    void RemoveSingleItemFromArchiveRequest();
    void SetCanEmpty(bool canEmpty);
    /// A garment is on its way in or out.
    bool IsBusy() const { return isItemAddingToArchive || isRemovedFromArchiveButtonClicked; }

    /// That garment has left the list.
    Signal<WearPtr> onItemMoved;
    // Emitted once the server has emptied the archive; the item list and the category counts are
    // still the old ones then.
    Signal<> onEmptied;

    PIECE(Button, goBtnAddToArchive);
    PIECE(Button, goBtnRemoveSingleItemFromArchive);
    PIECE(Button, goBtnRemoveFromArchive);

private:
    void OnCreate() override;

    void AddToArchiveRequestDone(const Json& answer, const WearPtr& item);
    void ShowArchiveRefusal(const Json& answer);
    void FlyToArchive(const WearPtr& item);
    void OnAddToArchiveFinish(const WearPtr& item);
    void TakeOffList(const WearPtr& item);
    void UpdateCategories(const Json& answer);
    void EmptyArchive();

    PIECE(WardrobeShelf, shelf);
    PIECE(WardrobeItemList, itemList);
    PIECE(WardrobeCategories, categories);
    PIECE(WardrobeFavourites, favourites);
    PIECE(PopupController, archiveConfirmationPopup);
    PIECE(Button, btnRemoveAllFromArchive);
    PIECE(Button, btnKeepArchive);
    PIECE(ItemThumbView, flyingThumb);
    // Held during the request to add and again while the thumbnail flies.
    TapGuard isItemAddingToArchive;
    TapGuard isRemovedFromArchiveButtonClicked;
};

} // namespace velmora
