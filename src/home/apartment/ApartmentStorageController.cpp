/*
 * Sends the apartment's storage requests, each with the floor and room that it is about.
 */
#include "home/apartment/ApartmentStorageController.h"

#include "core/net/WebCom.h"

namespace velmora {

REGISTER_COMPONENT(ApartmentStorageController);

// The address is passed in because currentRoom stays blank until a room has loaded, whereas the
// request for items below relies on currentRoom being set already.
void ApartmentStorageController::GetFurnitureCategoriesRequest(const RoomAddress& address, RequestSettings settings) {
    WebCom::instance->Request(this, "apartment/get/types", address.Fields(),
                              &StorageController::GetFurnitureCategoriesRequestDone, std::move(settings));
}

void ApartmentStorageController::GetItemsByCategoryRequest(FurnitureType category, Callback<Json> onDone,
                                                           RequestSettings settings) {
    WebCom::instance->Request(this, "apartment/get/items", currentRoom.Fields().Add("category", category),
                              std::move(onDone), std::move(settings));
}

} // namespace velmora
