/*
 * Fetches each file named by the images below this node once, and keeps the results by name until
 * the last one is in. Every answer, blank or not, lowers a shared counter; the one that brings it
 * to zero puts all pictures up in one go. A new load resets the cache and the counter, so answers
 * to an earlier one must not reach them.
 */
#include "core/views/DynamicTexturesHandler.h"

#include <algorithm>
#include <set>

#include "base/Errors.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/ServerData.h"

namespace velmora {

REGISTER_COMPONENT(DynamicTexturesHandler);

void DynamicTexturesHandler::Load(const std::string& eventId, Action onLoadFinished, Action onOneLoadFinished) {
    downloads.Renew();
    cachedTextures.clear();
    currentEventId = eventId;
    // Set before the first request goes out, so an answer that comes at once cannot end the load
    // early. Three images that name two files give 2.
    expectedImagesToLoadCount = GetNumOfImagesToLoad();
    if (expectedImagesToLoadCount == 0) return onLoadFinished();

    for (const DynamicTexture* file : Files()) {
        const auto onArrived = [=, self = Ref(this), name = file->nameOfTexture](const SpritePtr& sprite) {
            if (!self) return;
            self->cachedTextures[name] = sprite;
            if (--self->expectedImagesToLoadCount == 0) {
                self->ShowAll();
                Guarded("event art", onLoadFinished);
            }
            onOneLoadFinished();
        };
        const std::string url = CurrentEventTexturesPath() + file->nameOfTexture;
        // A picture that times out counts as a blank one, or the scene's loading screen would never go.
        if (file->isQueued) {
            WebCom::instance->SpriteRequest(downloads, url, onArrived, {.blankOnTimeout = true});
        } else {
            WebCom::instance->TextureRequest(downloads, url, onArrived, {.blankOnTimeout = true});
        }
    }
}

std::string DynamicTexturesHandler::CurrentEventTexturesPath() const {
    return ServerData.assets_url + "img/mobile/events/" + EscapeForUrl(currentEventId) + "/";
}

std::vector<DynamicTexture*> DynamicTexturesHandler::Files() const {
    std::set<std::string> names;
    std::vector<DynamicTexture*> files;
    for (DynamicTexture* image : node->GetAllInChildren<DynamicTexture>(Search::All)) {
        // The first image to name a file also decides, by its own flag, whether that file is
        // queued.
        if (names.insert(image->nameOfTexture).second) files.push_back(image);
    }
    // The textures are asked for first, then the queued sprites.
    std::ranges::stable_partition(files, [](const DynamicTexture* file) { return !file->isQueued; });
    return files;
}

void DynamicTexturesHandler::ShowAll() {
    // This walks all images and not Files(), which would leave out the second image of a shared
    // file.
    for (DynamicTexture* image : node->GetAllInChildren<DynamicTexture>(Search::All)) {
        const auto found = cachedTextures.find(image->nameOfTexture);
        if (found != cachedTextures.end()) image->LoadTexture(found->second);
    }
}

} // namespace velmora
