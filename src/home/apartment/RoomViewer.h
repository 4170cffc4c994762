#pragma once

#include "core/views/DownloadedImageHandler.h"
#include "home/apartment/ApartmentInfo.h"
#include "rooms/editing/RoomZoom.h"

namespace velmora {

/// Shows the picture that the server renders of a room, for an apartment that is only being visited.
class RoomViewer : public Component {
public:
    /// The last picture stays until this one has arrived; one that is still awaited is dropped.
    void GetApartmentImage(const RoomAddress& address, const std::string& lady_id);
    bool IsLoading() const { return goRoomViewLoading->IsActive(); }

private:
    PIECE(DownloadedImageHandler, roomViewImgHandler);
    PIECE(Node, goRoomViewLoading);
    PIECE(RoomZoom, roomZoom);
    Lifetime download;
};

} // namespace velmora
