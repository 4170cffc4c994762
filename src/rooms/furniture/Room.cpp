/*
 * Keeps the objects of a room in two lists, one for ordinary furniture and one for backgrounds and
 * windows, whose order decides what is drawn over what. `savedItems` remembers what stood there at
 * the last load or save. A saved object that is taken out is only hidden, so that `Revert` can
 * bring it back, until `MarkSaved` destroys it and takes the present state as the new baseline.
 * Methods that add or take out objects finish with `ReorderFurnitures` to bring the nodes in line
 * with the lists.
 */
#include "rooms/furniture/Room.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(Room);

void Room::Load(const RoomContents& contents) {
    for (FurnitureItem* item : Items()) item->node->DestroyNow();
    furnitureItems.clear();
    furnitureItemsWithSpecialDepth.clear();
    SetView(contents.view);
    for (const FurnitureData& data : contents.furniture) Create(data);
    ReorderFurnitures();
    // Also destroys what was taken out of the previous room, and replaces its `savedItems`, which
    // still point to destroyed objects until then.
    MarkSaved();
}

bool Room::IsLoading() const {
    return !std::ranges::all_of(savedItems, [](const FurnitureItem* item) { return item->HasLoaded(); });
}

FurnitureItem* Room::Add(const FurnitureData& data) {
    // A room has one floor and one wallpaper, so a new one pushes out the old.
    if (data.item_type == FurnitureType::Floors || data.item_type == FurnitureType::Wallpapers) {
        for (FurnitureItem* item : Items()) {
            if (item->data.item_type == data.item_type) TakeOut(item);
        }
    }
    FurnitureItem* item = Create(data);
    item->newlyAdded = true;
    if (!IsBackground(data.item_type)) item->PlaceWholeInRoom();
    ReorderFurnitures();
    return item;
}

void Room::Remove(FurnitureItem* item) {
    // Read first, as `TakeOut` destroys an item that was never saved.
    const FurnitureType type = item->data.item_type;
    TakeOut(item);
    if (IsBackground(type)) Create(FurnitureData::Default(type));
    ReorderFurnitures();
}

FurnitureItem* Room::Restore(FurnitureType type, int id) {
    const auto found = std::ranges::find_if(furnitureItemsRemoved, [&](const Ref<FurnitureItem>& item) {
        // The reference is tested before use, since its item may be gone.
        return item && item->data.item_type == type && item->data.id == id;
    });
    if (found == furnitureItemsRemoved.end()) return nullptr;
    FurnitureItem* item = *found;
    furnitureItemsRemoved.erase(found);
    item->SetActive(true);
    ListOf(type).emplace_back(item);
    ReorderFurnitures();
    return item;
}

void Room::SetDepth(FurnitureItem* item, int depth) {
    std::erase(furnitureItems, item);
    // The item is already out of the list when the depth is clamped: among five pieces, a depth of
    // 9 becomes 4, the very front, and -1 becomes 0.
    furnitureItems.emplace(furnitureItems.begin() + std::clamp<ptrdiff_t>(depth, 0, std::ssize(furnitureItems)), item);
    isDepthChanged = true;
    ReorderFurnitures();
}

void Room::SetView(RoomView view) {
    // Compared before `view` is moved from. The same picture is not requested again, though the
    // rest of the view is still taken over.
    if (view.img_url != roomView.img_url) {
        viewDownload.Renew();
        WebCom::instance->TextureRequest(viewDownload, view.img_url,
                                         [this](const FrameList& frames) { OnViewTextureDownloaded(frames); });
    }
    roomView = std::move(view);
}

void Room::OnViewTextureDownloaded(const FrameList& frames) {
    // Without a real picture the windows keep the view they have.
    if (frames.empty() || frames.front().isStandIn) return;
    viewTexture = FirstSprite(frames)->texture;
    for (FurnitureItem* window : transformFurnitureWindows->GetAllInChildren<FurnitureItem>(Search::All))
        window->ShowView(viewTexture);
}

void Room::RevertView() {
    for (FurnitureItem* item : Items()) {
        if (item->newlyAdded && item->data.item_type == FurnitureType::Views) TakeOut(item);
    }
    SetView(lastSavedRoomView);
}

void Room::Revert() {
    // Copies the list of removed items now, because the loop below adds every saved object that
    // still stands to the original.
    const auto wasTakenOut = [removed = furnitureItemsRemoved](const FurnitureItem* item) {
        return std::ranges::count(removed, item, &Ref<FurnitureItem>::Get) > 0;
    };
    for (FurnitureItem* item : Items()) TakeOut(item);
    // Only the list is emptied; its objects are all in `savedItems` and return to their lists
    // below.
    furnitureItemsRemoved.clear();
    for (FurnitureItem* item : savedItems) {
        item->SetActive(true);
        // What was taken out comes back as it was loaded; what was moved goes back to where it was last sent.
        wasTakenOut(item) ? item->ResetToPosition() : item->GoToLastPosition();
        ListOf(item->data.item_type).emplace_back(item);
    }
    isDepthChanged = false;
    ReorderFurnitures();
    SetView(lastSavedRoomView);
}

void Room::CleanUp(bool keepsView) {
    Revert();
    bool isFloorOut = false;
    bool isWallpaperOut = false;
    // `Items` returns a copy, so objects can be taken out and created during the loop.
    for (FurnitureItem* item : Items()) {
        const FurnitureType type = item->data.item_type;
        // Default backgrounds stay. When the view is not kept, even a default one goes, and
        // nothing takes its place.
        if (item->data.IsDefault() && (keepsView || type != FurnitureType::Views)) continue;
        TakeOut(item);
        isFloorOut |= type == FurnitureType::Floors;
        isWallpaperOut |= type == FurnitureType::Wallpapers;
        if (keepsView && type == FurnitureType::Views) Create(FurnitureData::Default(type));
    }
    if (isFloorOut) Create(FurnitureData::Default(FurnitureType::Floors));
    if (isWallpaperOut) Create(FurnitureData::Default(FurnitureType::Wallpapers));
    ReorderFurnitures();
}

void Room::MarkSaved() {
    for (FurnitureItem* item : std::exchange(furnitureItemsRemoved, {})) item->node->DestroyNow();
    savedItems = Items();
    // Makes each present pose the one that a later revert returns to.
    for (FurnitureItem* item : savedItems) item->MarkSaved();
    isDepthChanged = roomView.haveChanged = false;
    lastSavedRoomView = roomView;
}

bool Room::HasChanges() const {
    const auto isChanged = [](const FurnitureItem* item) { return item->newlyAdded || item->haveChanged; };
    // An unsaved object that was added and taken out again leaves no trace here, as `TakeOut`
    // destroys it without listing it.
    return isDepthChanged || roomView.haveChanged || !furnitureItemsRemoved.empty() ||
           std::ranges::any_of(Items(), isChanged);
}

FurnitureItems Room::Items() const {
    FurnitureItems items = furnitureItems;
    std::ranges::copy(furnitureItemsWithSpecialDepth, std::back_inserter(items));
    return items;
}

FurnitureItem* Room::Find(FurnitureType type, int id) const {
    for (FurnitureItem* item : Items()) {
        if (item->data.item_type == type && item->data.id == id) return item;
    }
    return nullptr;
}

int Room::SavedDepth(const FurnitureItem& item) {
    if (HasSpecialDepth(item.data.item_type)) return item.data.current_depth;
    // Ordinary pieces count up from `MinDepthOfItems` in drawing order; those that would pass
    // `MaxDepthOfItems` all share it.
    return std::min(MinDepthOfItems + item.node->SiblingIndex(), MaxDepthOfItems);
}

FurnitureItem* Room::Create(const FurnitureData& data) {
    FurnitureItem* item = Utilities::AddChild(LayerOf(data.item_type), furnitureItem);
    item->onTapped = {this, [this, item] { onItemTapped(item); }};
    item->onMoved = {this, [this, item] { onItemMoved(item); }};
    item->Populate(data);
    // Where a view reaches down to the front of a garden, the ground lies over it.
    item->node->SetDrawsOnTop(data.item_type == FurnitureType::Floors);
    // A window made after the view arrived gets it here; one made earlier gets it from
    // `OnViewTextureDownloaded`.
    if (data.item_type == FurnitureType::Windows) item->ShowView(viewTexture);
    ListOf(data.item_type).emplace_back(item);
    return item;
}

FurnitureItems& Room::ListOf(FurnitureType type) {
    return HasSpecialDepth(type) ? furnitureItemsWithSpecialDepth : furnitureItems;
}

Node* Room::LayerOf(FurnitureType type) const {
    if (IsBackground(type)) return transformRoomBackgrounds;
    return type == FurnitureType::Windows ? transformFurnitureWindows : transformFurnitureParent;
}

void Room::TakeOut(FurnitureItem* item) {
    std::erase(ListOf(item->data.item_type), item);
    // Nothing can bring back an object that was never saved, so it is destroyed at once and the
    // caller's pointer must not be used again.
    if (std::ranges::count(savedItems, item, &Ref<FurnitureItem>::Get) == 0) return item->node->DestroyNow();
    item->SetActive(false);
    furnitureItemsRemoved.emplace_back(item);
}

// Hidden objects end up first, so they never come between two that show.
void Room::ReorderFurnitures() const {
    // Moving each object to the end in turn leaves the nodes of a layer in list order, the last
    // one drawn in front.
    for (FurnitureItem* item : Items()) item->node->SetAsLastSibling();
}

} // namespace velmora
