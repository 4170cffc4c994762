/*
 * Shows one lady as a stack of downloaded pictures, with silhouettes cross-fading while those are
 * on their way. LoadImagesFromUrls sends the requests, sets imgCount to the number of layers made
 * and starts a routine that waits on that count. Arriving sprites count it down, then the routine
 * stops the silhouettes and fades the layers in. Layers are held by references that are tested
 * before use, since their nodes may be destroyed while a request is still out.
 */
#include "competitions/pageant/views/BeautyPageantLadyView.h"

#include <algorithm>

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"
#include "engine/Random.h"

namespace velmora {

REGISTER_COMPONENT(BeautyPageantLadyView);

void BeautyPageantLadyView::LoadImagesFromUrls(const std::vector<std::string>& urls) {
    ClearCurrentImages();
    int made = 0;
    for (const std::string& url : urls) made += LoadImageFromUrl(url) != nullptr;
    imgCount = made;
    // A fade still waiting for the former lady is stopped before its handle is replaced. With no
    // layers made imgCount is 0, and the new routine's wait ends at once.
    loadingRoutine.Stop();
    loadingRoutine = StartRoutine(LoadingLadyImageRoutine());
}

Image* BeautyPageantLadyView::LoadImageFromUrl(const std::string& url, Action onFinish) {
    if (url.empty()) {
        Log::Error("null or empty url");
        return nullptr;
    }
    Node* child = trLayers->AddChild(url);
    child->FillParent();
    auto* layer = child->Add<Image>();
    layer->SetFit(ImageFit::Contain);
    layer->SetEnabled(false);
    layer->SetAlpha(0);
    ladyImages.emplace_back(layer);
    const Ref<Image> kept(layer);
    // A layer that fails or times out arrives blank, so that the lady still shows once the others are in.
    auto arrived = std::make_shared<bool>(false);
    // The success and failure callbacks hold copies of this lambda, and the shared flag lets
    // through whichever comes first: std::exchange returns false once and true from then on. A
    // layer counted twice would end the wait too early.
    auto once = [this, kept, onFinish, arrived](const SpritePtr& sprite) {
        if (std::exchange(*arrived, true)) return;
        OnSpriteRequestDone(kept, sprite, onFinish);
    };
    WebCom::instance->SpriteRequest(this, url, once,
                                    {.onFail = {this, [once](const WebComError&) { once(nullptr); }},
                                     .options = RequestOptions::NoCache,
                                     .blankOnTimeout = true});
    return layer;
}

void BeautyPageantLadyView::OnSpriteRequestDone(const Ref<Image>& layer, const SpritePtr& sprite,
                                                const Action& onFinish) {
    // An answer for a layer that has been cleared away is not counted, or it would lower imgCount
    // for the next lady's pictures.
    if (layer) {
        if (sprite) layer->SetSprite(sprite);
        --imgCount;
    }
    if (imgCount == 0) ShowLayersWhenAllArrived();
    if (onFinish) onFinish();
}

void BeautyPageantLadyView::ShowLayersWhenAllArrived() {
    for (const Ref<Image>& layer : ladyImages) {
        if (!layer) continue;
        // The grey chosen while the pictures were loading is applied here. The layers are still at
        // alpha 0, and the loading routine fades them in.
        layer->SetMaterial(isGrayscale ? Utilities::GrayScaleMaterial() : nullptr);
        layer->SetEnabled(true);
    }
}

Routine BeautyPageantLadyView::LoadingLadyImageRoutine() {
    DisplayShadows(-1);
    if (WebCom::instance->SyncRequestCount() > 2) {
        goLoading->SetActive(true);
        goLoading->SetAsLastSibling();
    }
    co_await Until([this] { return imgCount <= 0; });
    // This puts the silhouettes at alpha 0 but keeps currentShadowIndex. The first pass of the
    // loop sets that silhouette to 1 before a frame is awaited, so it fades out from full
    // strength.
    StopShadowCoroutine();
    Image* shadow =
        currentShadowIndex >= 0 && currentShadowIndex < CountShadows() ? &*imgShadows[currentShadowIndex] : nullptr;
    for (float elapsed = 0; elapsed < FadeDuration; elapsed += Time::Delta()) {
        const float share = elapsed / FadeDuration;
        if (shadow) shadow->SetAlpha(1 - share);
        SetLadyImagesAlpha(share);
        co_await NextFrame();
    }
    goLoading->SetActive(false);
    group->SetAlpha(1);
    SetLadyImagesAlpha(1);
    SetShadowsAlpha(0);
}

void BeautyPageantLadyView::DisplayShadows(int startShadowIndex) {
    if (!shadowRoutine.IsRunning() && IsLive() && CountShadows() > 0) {
        int index = startShadowIndex;
        if (index < 0) {
            // With a single silhouette the repeat test is skipped, as no other index could be
            // drawn and the loop would not end.
            do index = Random::Range(0, CountShadows());
            while (CountShadows() > 1 && index == currentShadowIndex);
        }
        shadowRoutine = StartRoutine(ChangeShadowsAnimation(index % CountShadows()));
    }
    if (CountShadows() > 0) SetLadyImagesAlpha(0);
}

Routine BeautyPageantLadyView::ChangeShadowsAnimation(int index) {
    SetShadowsAlpha(0);
    while (true) {
        // At -1 there is no previous silhouette, and the first one fades in alone. After a restart
        // the last one shown takes that part.
        prevShadowIndex = currentShadowIndex;
        currentShadowIndex = index;
        index = (index + 1) % CountShadows();
        Image* previous =
            prevShadowIndex >= 0 && prevShadowIndex < CountShadows() ? &*imgShadows[prevShadowIndex] : nullptr;
        Image& current = *imgShadows[currentShadowIndex];
        for (float t = 0; t < ShadowChangeDuration; t += Time::Delta()) {
            if (previous && previous != &current) previous->SetAlpha(1 - t / ShadowChangeDuration);
            current.SetAlpha(t / ShadowChangeDuration);
            co_await NextFrame();
        }
        if (previous && previous != &current) previous->SetAlpha(0);
        current.SetAlpha(1);
        co_await Seconds(TimeBetweenShadows);
    }
}

void BeautyPageantLadyView::StopShadowCoroutine() {
    if (!shadowRoutine.IsRunning()) return;
    shadowRoutine.Stop();
    shadowRoutine = {};
    SetShadowsAlpha(0);
}

void BeautyPageantLadyView::OnDisable() {
    goLoading->SetActive(false);
    StopShadowCoroutine();
}

void BeautyPageantLadyView::SetGrayscale(bool value) {
    isGrayscale = value;
    for (const Ref<Image>& layer : ladyImages) {
        if (layer) layer->SetMaterial(value ? Utilities::GrayScaleMaterial() : nullptr);
    }
}

void BeautyPageantLadyView::ClearCurrentImages() {
    for (const Ref<Image>& layer : ladyImages) {
        if (layer) layer->node->Destroy();
    }
    ladyImages.clear();
}

void BeautyPageantLadyView::ClearLadyView() {
    LadyId.clear();
    ClearCurrentImages();
}

void BeautyPageantLadyView::SetLadyImagesAlpha(float alpha) {
    for (const Ref<Image>& layer : ladyImages) {
        if (layer) layer->SetAlpha(alpha);
    }
}

void BeautyPageantLadyView::SetShadowsAlpha(float alpha) {
    for (const Ref<Image>& shadow : imgShadows) shadow->SetAlpha(alpha);
}

} // namespace velmora
