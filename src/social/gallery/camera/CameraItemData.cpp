/*
 * Builds camera items from backgrounds and pets in an answer, downloads their thumbnails and
 * orders the backgrounds. A finished download is stored in the item before its caller hears of it,
 * so a cell showing the item later can skip the request.
 */
#include "social/gallery/camera/CameraItemData.h"

#include <cstdlib>

#include "core/net/WebCom.h"

namespace velmora {

CameraItemPtr CameraItemData::ParseBackground(const Json& background) {
    auto item = std::make_shared<CameraItemData>();
    item->type = Background;
    item->id = background.TryGetString("id");
    item->thumbUrl = background.TryGetString("thumb_url");
    item->imageUrl = background.TryGetString("url");
    // Only the presence of the field is asked; its value is not read.
    item->unlocked = background.Has("unlocked");
    // Level, price and currency are read for locked items alone; an unlocked one keeps the
    // defaults.
    if (!item->unlocked) {
        item->minLevel = background.TryGetInt("min_level");
        item->price = background.TryGetInt("price");
        item->currencyType = static_cast<Resource>(background.TryGetInt("currency"));
    }
    return item;
}

CameraItemPtr CameraItemData::NoBackground() {
    auto item = std::make_shared<CameraItemData>();
    item->id = kNoBackgroundId;
    return item;
}

CameraItemPtr CameraItemData::ParsePet(const Json& pet) {
    auto item = std::make_shared<CameraItemData>();
    item->type = Pet;
    item->id = pet.TryGetString("pet_id");
    item->thumbUrl = pet.TryGetString("thumb");
    for (const Json& layer : pet["appearance"].Items()) item->appearance.push_back(layer.Text());
    return item;
}

void CameraItemData::DownloadThumb(Callback<FrameList> OnTextureDoneEvent) {
    WebCom::instance->TextureRequest(download, thumbUrl,
                                     [this, callback = std::move(OnTextureDoneEvent)](const FrameList& frames) {
                                         OnDownloadDone(frames, callback);
                                     });
}

void CameraItemData::OnDownloadDone(const FrameList& frames, const Callback<FrameList>& callback) {
    // Stored before the callback runs, so the callback already finds the cache filled.
    thumbCache = frames;
    callback(frames);
}

// Sorts just the unlocked run at the front, highest number first, and stops at the first locked
// item. Unlocked 3, 12, 7 followed by a locked 20 become 12, 7, 3, 20.
void SortBackgrounds(std::vector<CameraItemPtr>& backgrounds) {
    // Ids are compared as numbers, since as text "7" would rank above "12".
    const auto number = [](const CameraItemPtr& item) { return std::atoi(item->id.c_str()); };
    // Written as i + 1 < size because size - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < backgrounds.size() && backgrounds[i]->unlocked; ++i) {
        for (size_t j = i + 1; j < backgrounds.size() && backgrounds[j]->unlocked; ++j) {
            if (number(backgrounds[i]) < number(backgrounds[j])) std::swap(backgrounds[i], backgrounds[j]);
        }
    }
}

} // namespace velmora
