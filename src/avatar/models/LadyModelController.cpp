/*
 * Without an id, the player's own composed picture is bound as a single layer and no list is
 * requested. With an id, the server's list of addresses is bound, and an answer that is no list
 * leaves the figure not loaded. Both paths renew `answer`, so a later call overtakes an earlier
 * request.
 */
#include "avatar/models/LadyModelController.h"

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"

namespace velmora {

REGISTER_COMPONENT(LadyModelController);

void LadyModelController::BasicGetImagesRequest(const std::string& id) {
    if (id.empty()) {
        StaticData.isAppearanceDataDirty = false;
        return BasicImagesModelBind(std::vector{PlayerData.lady_image_url});
    }

    answer.Renew();
    WebCom::instance->Request(answer, "lady/images", {{"lady_id", id}}, [this](const Json& images) {
        if (images.IsList()) return BasicImagesModelBind(images);
        modelLoaded = false;
        Log::Info("Lady basic appearance is missing.");
    });
}

} // namespace velmora
