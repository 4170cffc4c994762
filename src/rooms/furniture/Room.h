#pragma once

#include "rooms/furniture/FurnitureItem.h"
#include "rooms/furniture/RoomContents.h"

namespace velmora {

using FurnitureItems = std::vector<Ref<FurnitureItem>>;

/// The objects and the view of a room, as they are now and as they were last saved.
class Room : public Component {
public:
    /// Replaces all there is, saved or not.
    void Load(const RoomContents& contents);
    /// Some of what was loaded still waits for its picture.
    bool IsLoading() const;

    /// Adds a piece from the storage. A floor or a wallpaper takes the place of the last one.
    FurnitureItem* Add(const FurnitureData& data);
    /// A background leaves the default one in its place.
    void Remove(FurnitureItem* item);
    /// Puts a saved object that was taken out back where it stood; null when none of that kind and id is out.
    FurnitureItem* Restore(FurnitureType type, int id);
    /// Among the furniture; 0 is the back.
    void SetDepth(FurnitureItem* item, int depth);
    void SetView(RoomView view);
    /// Drops the views that were picked since the last save.
    void RevertView();

    void Revert();
    /// Reverts, then takes out all but the default backgrounds.
    /// Takes out all but the default backgrounds, and puts a default in place of each background taken out. Where a
    /// room does not keep its view, the view goes too, and nothing takes its place.
    void CleanUp(bool keepsView);
    /// What stands now becomes what `Revert` restores.
    void MarkSaved();
    bool HasChanges() const;

    /// The furniture, then the backgrounds and windows.
    FurnitureItems Items() const;
    FurnitureItem* Find(FurnitureType type, int id) const;
    /// The furniture's depths, above the backgrounds' and windows'.
    static constexpr int MinDepthOfItems = 100;
    static constexpr int MaxDepthOfItems = 400;
    /// The "z-index" that the server keeps for it: a background's or a window's own depth, as it was read.
    static int SavedDepth(const FurnitureItem& item);

    /// Furniture and companions, from back to front.
    FurnitureItems furnitureItems;
    FurnitureItems furnitureItemsWithSpecialDepth;
    /// Saved objects that have been taken out, hidden until the next save or revert.
    FurnitureItems furnitureItemsRemoved;
    RoomView roomView;
    bool isDepthChanged = false;

    Signal<Ref<FurnitureItem>> onItemTapped;
    Signal<Ref<FurnitureItem>> onItemMoved;

private:
    FurnitureItem* Create(const FurnitureData& data);
    FurnitureItems& ListOf(FurnitureType type);
    Node* LayerOf(FurnitureType type) const;
    void TakeOut(FurnitureItem* item);
    void ReorderFurnitures() const;
    void OnViewTextureDownloaded(const FrameList& frames);

    PIECE(Node, transformRoomBackgrounds);
    PIECE(Node, transformFurnitureWindows);
    PIECE(Node, transformFurnitureParent);
    PIECE(FurnitureItem, furnitureItem);
    FurnitureItems savedItems;
    RoomView lastSavedRoomView;
    TexturePtr viewTexture;
    Lifetime viewDownload;
};

} // namespace velmora
