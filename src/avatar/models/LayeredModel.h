#pragma once

#include <map>

#include "avatar/items/WearBase.h"
#include "avatar/models/ModelController.h"
#include "base/OrderedMap.h"

namespace velmora {

/// What a person and a pet have in common: a body and clothes, each item in a slot of its own.
/// An item's layers replace its slot's old ones only when all of them have arrived, and the newest item wins.
class LayeredModel : public ModelController {
public:
    /// Wears a garment in its slot, or changes its colour. Nothing happens for one that is worn and not dirty.
    void AddOrUpdate(const WearPtr& itemData);
    /// Takes off whatever is worn, previewed or on its way in a slot.
    void Remove(const std::string& modelRef);
    void Remove(const WearPtr& wearBase) { Remove(wearBase->modelRef); }
    /// Takes off everything.
    void RemoveAllClothes();
    /// Forgets the clothes, but leaves their layers on screen.
    void ClearClothesStash();

    /// Shows a garment in a colour, over its slot, without wearing it.
    void Preview(const WearPtr& itemData, uint8_t colorIndex);
    /// Shows or hides the layers of a tag, also those on their way: of one slot, or of all for an empty `type`.
    void VisibilityBy(const std::string& modelTag, const std::string& type, bool wantActive);

    /// Calls back when nothing is awaited any more, which may be at once. A later call takes this one's place.
    void WhenDrawn(Action action);

    /// The worn clothes by slot, in the order in which the slots were filled.
    OrderedMap<std::string, WearPtr> wearData;
    /// After each item has been drawn: with the number of those still on their way, then without.
    Callback<int> onTextureLoaded;
    Action onTextureReorder;

protected:
    struct Slot {
        std::string modelTag;
        std::string name;

        auto operator<=>(const Slot&) const = default;
    };

    /// Gives an item what its pictures need to know of the wearer.
    virtual void Fit(ItemBase& /*item*/) const {}
    virtual void SortItem(const WearPtr& item) = 0;
    /// Layers have come, gone, or been shown or hidden.
    virtual void OnLayersChanged() { InsertSortChildren(); }
    /// The last of the items on their way has been drawn.
    virtual void OnAllDrawn() {}

    /// Starts a load, which cannot finish before `EndAwaiting`.
    void BeginLoad();
    void EndAwaiting();
    /// Wears it, unless its slot is taken.
    void Store(const WearPtr& item);
    /// The clothes in layer order, without any that a screen has taken out of `wearData`.
    std::vector<WearPtr>& WornList();

    /// Notes what a slot is to show. `LoadTextures` then fetches all that has been noted.
    void Draw(const Slot& slot, const ItemPtr& item);
    void DrawClothes();
    /// Notes again whatever no longer fits the wearer.
    void Refit();
    void LoadTextures();
    /// Fetches what has been noted for one slot alone; the rest waits for `LoadTextures`.
    void LoadTexturesOf(const Slot& slot);
    void Erase(const Slot& slot);
    /// Takes away all layers of a tag.
    void EraseAll(const std::string& modelTag);
    /// Brings back what is worn in the previewed slot, or hides the slot.
    void EndClothesPreview(bool returnCurrentItem);

    void CancelPictures() override;

    /// Whether items are read with their prices and thumbnails.
    bool loadThumbs = false;
    std::string previewedWearItemType;

private:
    struct Drawing {
        enum class State { Noted, Fetching, Shown };

        ItemPtr item;
        std::vector<std::string> paths;
        State state = State::Noted;
        bool isVisible = true;
        Lifetime request;
    };

    void Fetch(const Slot& slot);
    void CreateOrUpdateBind(const Slot& slot);
    void DeleteLayers(const std::string& modelTag, const std::string& name);
    void Count();
    void FinishIfDrawn();

    std::map<Slot, Drawing> drawings;
    /// The slots that wait for `LoadTextures`, in the order of noting.
    std::vector<Slot> noted;
    std::vector<WearPtr> wearBaseItems;
    bool isAwaitingAnswer = false;
    Action onDrawn;
};

} // namespace velmora
