/*
 * Shows the player's own boyfriend from a cache that all controllers of this kind share, or asks
 * the server for his pictures. The cache is valid while it has layers and its `imageUrl` equals
 * the player's present one. A server answer goes through the base class, and once the last picture
 * is in, `LoaderCountFinish` copies the layers into the cache.
 */
#include "avatar/models/BoyModelController.h"

#include <algorithm>

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/pictures/Decoding.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"

namespace velmora {
namespace {

struct BoyPictures {
    std::vector<FrameList> layers;
    /// His composed picture at the time, which changes whenever his look does.
    std::string imageUrl;
    // Holds the logout subscription; `DisposeModel` renews it, so refilling the cache does not
    // pile up handlers.
    Lifetime logout;
};

BoyPictures& BasicModelCache() {
    static BoyPictures cache;
    return cache;
}

} // namespace

REGISTER_COMPONENT(BoyModelController);

void BoyModelController::DisposeModel() {
    BasicModelCache().layers.clear();
    BasicModelCache().logout.Renew();
}

void BoyModelController::BasicGetImagesRequest(const std::string& /*id*/) {
    answer.Renew();
    const BoyPictures& cache = BasicModelCache();
    if (!cache.layers.empty() && cache.imageUrl == PlayerData.boy_image_url) return ShowCache();
    WebCom::instance->Request(answer, "boyfriend/get/my", {}, [this](const Json& boy) { OnBoyfriendAnswer(boy); });
}

void BoyModelController::OnBoyfriendAnswer(const Json& boyfriend) {
    if (!boyfriend["appearance"].IsList()) {
        modelLoaded = false;
        return Log::Info("Don't have boyfriend");
    }
    BasicImagesModelBind(boyfriend["appearance"]);
    // Set after the bind, because the bind calls `CancelPictures`, which clears this flag.
    isLoadingOwn = true;
}

void BoyModelController::CancelPictures() {
    ModelController::CancelPictures();
    isLoadingOwn = false;
}

void BoyModelController::LoaderCountFinish() {
    // Taking the flag keeps `ShowCache`, which also ends here, from refilling the cache out of
    // itself.
    if (std::exchange(isLoadingOwn, false)) FillCache();
    ModelController::LoaderCountFinish();
}

void BoyModelController::ShowCache() {
    CancelPictures();
    const std::vector<FrameList>& pictures = BasicModelCache().layers;
    for (size_t index = 0; ModelItemBind * layer : MakeLayers(pictures.size())) layer->Show(pictures[index++]);
    LoaderCountFinish();
}

void BoyModelController::FillCache() {
    DisposeModel();
    BoyPictures& cache = BasicModelCache();
    for (const ModelItemBind* layer : Layers()) cache.layers.push_back(layer->imageHandler->Sprites());
    // A picture that failed gets another chance.
    if (std::ranges::any_of(cache.layers, IsBlank)) return DisposeModel();
    cache.imageUrl = PlayerData.boy_image_url;
    Ports::onLogout.Connect(cache.logout, [] { DisposeModel(); });
}

} // namespace velmora
