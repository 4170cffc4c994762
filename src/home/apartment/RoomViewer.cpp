/*
 * Builds the address of a room's rendered picture, downloads it and hands it to the view, with a
 * spinner shown meanwhile.
 */
#include "home/apartment/RoomViewer.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(RoomViewer);

void RoomViewer::GetApartmentImage(const RoomAddress& address, const std::string& lady_id) {
    const std::string url = fmt::format("{}apartment/get/roomimage&token={}&floor={}&room={}&lady_id={}",
                                        WebCom::API_URL, EscapeForUrl(PlayerData.token), EscapeForUrl(address.floor),
                                        EscapeForUrl(address.room), EscapeForUrl(lady_id));
    // The end callback is tied to this lifetime, so renewing it first keeps a dropped download
    // from hiding the new one's spinner.
    download.Renew();
    goRoomViewLoading->SetActive(true);
    // The address is captured by value, since the callback can outlive the caller's reference.
    const auto show = [this, address](const FrameList& frames) {
        roomViewImgHandler->PopulateSprites(frames);
        roomZoom->SetIndoors(!address.IsGarden());
    };
    // The address holds the token, so it must not become a key of the cache.
    WebCom::instance->TextureRequest(
        download, url, show,
        {.onEnd = {download, [this] { goRoomViewLoading->SetActive(false); }}, .options = RequestOptions::NoCache});
}

} // namespace velmora
