#pragma once

#include "avatar/items/WearBase.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Marks garments as favourites, up to the server's limit, and shows how many there are.
class WardrobeFavourites : public Component {
public:
    int Count() const { return currentCountFavouriteItems; }
    bool IsFull() const { return Count() >= maxCountFavouriteItems; }
    void SetCount(int count);
    /// `openCategoryId` is empty in the list of favourites.
    void Toggle(const WearPtr& item, const std::string& openCategoryId);
    /// For an item that has stopped being a favourite, also by other means than `Toggle`.
    void Forget(const WearPtr& item);

    Signal<> onCountChanged;
    /// That item's `isFavourite` has changed.
    Signal<WearPtr> onItemChanged;
    int maxCountFavouriteItems = 0;

private:
    void OnCreate() override;
    void Add(const WearPtr& item);
    void Mark(const WearPtr& item, bool isFavourite);
    void ShowLimit() const;
    void RefuseAtLimit() const;

    PIECE(Button, goFavouritesLabel);
    PIECE(Label, txtFavouritesLabel);
    PIECE(BetweenAlpha, favouritesAlpha);
    int currentCountFavouriteItems = 0;
    TapGuard addOrRemoveFavouriteSelected;
};

} // namespace velmora
