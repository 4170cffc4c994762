#pragma once

#include "core/net/TapGuard.h"
#include "rooms/editing/FurnitureMenu.h"
#include "rooms/editing/RoomZoom.h"
#include "rooms/storage/StorageController.h"

namespace velmora {

/// Furnishing a room, on "Prefabs/Rooms/Editor". Whoever owns the room derives from it, loads it and saves it.
class RoomEditor : public Component {
public:
    void Load(const RoomContents& contents);
    void SelectFurnitureItem(FurnitureItem* item);
    void DeselectFurnitureItem();
    void DeleteFurnitureItem(FurnitureItem* item);
    void OnInventoryClick();
    void OnUsedItemsClick();

    bool IsChanged() const { return !isMarkedUnchanged && room->HasChanges(); }
    /// A request is under way that no edit may overlap.
    bool IsLocked() const { return static_cast<bool>(isLocked); }
    /// Ignores every edit until a request with these settings ends.
    RequestSettings Lock();

    PIECE(Room, room);
    PIECE(RoomZoom, roomZoom);
    PIECE(StorageController, storageController);
    PIECE(Button, btnInventory);
    PIECE(Button, btnFooterUsedItems);
    PIECE(Button, btnCleanUp);
    PIECE(Button, btnRevert);
    PIECE(Button, btnSave);

protected:
    /// Sends the room with these settings, and calls `OnSaved` once the server has taken it.
    virtual void Save(RequestSettings settings) = 0;
    /// How many objects the room holds when there is nothing to clean up.
    virtual size_t BareCount() const = 0;
    /// Puts a piece from the storage in the room.
    virtual void AddFurniture(FurnitureData data);
    virtual void OnRevertConfirmed();
    /// Whether a clean-up leaves the room's view, and puts a default in place of one of its own.
    virtual bool CleanUpKeepsView() const { return true; }

    void OnCreate() override;
    void OnSaved();
    /// The server found nothing to save: the room counts as unchanged until the next edit, and what was placed or
    /// taken out since the last save stays so for a revert.
    void MarkUnchanged();
    /// Brings the storage and the side buttons up to date after objects came or went.
    virtual void OnContentsChanged();
    virtual void PopulateSideButtons();

private:
    void OnBackToItemsClicked();
    void OnSaveClick();
    void OnRevertClick();
    void OnCleanUpClick();
    void OnCleanUpConfirm();
    void Unlock();
    void OnEdited();
    static Color TabInk(const Button& tab);
    /// The tab of the list shown; none while the tray shows.
    void LightTab(StorageController::Page page);

    bool isMarkedUnchanged = false;
    PIECE(FurnitureMenu, furnitureMenu);
    PIECE(Node, saveLoadingAnimation);
    /// Takes all taps while the room is locked.
    PIECE(Node, goLocked);
    // The tags of the two questions.
    PROPERTY(std::string, revertQuestion, "");
    PROPERTY(std::string, cleanUpQuestion, "");
    TapGuard isLocked;
    /// The inks of the lit tab and of the others, as the template gives them.
    Color litInk;
    Color plainInk;
};

} // namespace velmora
