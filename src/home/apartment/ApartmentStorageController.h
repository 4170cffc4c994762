#pragma once

#include "home/apartment/ApartmentInfo.h"
#include "rooms/storage/StorageController.h"

namespace velmora {

/// The storage of the player's own apartment.
class ApartmentStorageController : public StorageController {
public:
    void GetFurnitureCategoriesRequest(const RoomAddress& address, RequestSettings settings);

    /// The room that is being furnished; blank until one has loaded.
    RoomAddress currentRoom{"", ""};

private:
    void GetItemsByCategoryRequest(FurnitureType category, Callback<Json> onDone, RequestSettings settings) override;
};

} // namespace velmora
