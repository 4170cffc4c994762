#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Tracked.h"
#include "core/pictures/FrameList.h"
#include "core/state/records/Resource.h"

namespace velmora {

struct CameraItemData;
using CameraItemPtr = std::shared_ptr<CameraItemData>;

/// A background or a pet that the camera, or the profile's background picker, offers to choose.
struct CameraItemData {
    enum Type { Background = 0, Pet = 1 };
    /// The entry that takes the background away.
    static constexpr char kNoBackgroundId[] = "-1";

    /// An entry of "backgrounds": "unlocked" unlocks it by its presence alone, whatever it says.
    static CameraItemPtr ParseBackground(const Json& background);
    static CameraItemPtr NoBackground();
    /// A value of the inner "pets".
    static CameraItemPtr ParsePet(const Json& pet);

    /// Downloads the thumbnail once; later calls get it from `thumbCache`.
    void DownloadThumb(Callback<FrameList> OnTextureDoneEvent);
    void OnDownloadDone(const FrameList& frames, const Callback<FrameList>& callback);

    int type = Background;
    Callback<CameraItemPtr> OnItemClickEvent;
    std::string thumbUrl;
    std::string imageUrl;
    std::string id;
    bool unlocked = true;
    int minLevel = 0;
    Resource currencyType = Resource::None;
    int price = 0;
    /// The layers of a pet's picture.
    std::vector<std::string> appearance;
    /// Empty until downloaded.
    FrameList thumbCache;
    Lifetime download;
};

/// Her own backgrounds first, the newest (highest id) first; those for sale stay in the server's order.
void SortBackgrounds(std::vector<CameraItemPtr>& backgrounds);

} // namespace velmora
