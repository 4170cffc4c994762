#include "home/club/ClubVisitorView.h"

#include "engine/Random.h"

namespace velmora {

REGISTER_COMPONENT(ClubVisitorView);

void ClubVisitorView::Set(ClubBoyfriendData data) {
    currentBoyfriendData = std::move(data);
    SetActive(true);
    image->onImageLoaded = {this, [this] { thoughts->PlayThoughtsAnimation(Random::Range(delayMin, delayMax)); }};
    // The boys come side by side, not through the queue.
    image->LoadImageFromUrl(currentBoyfriendData.imageUrl, false);
}

} // namespace velmora
