#include "ui_kit/indicators/AnimateCategoryLoading.h"

namespace velmora {

REGISTER_COMPONENT(AnimateCategoryLoading);

void AnimateCategoryLoading::StartLoading() {
    // A second routine would add its steps to the first one's and sweep twice as fast.
    if (!loading.IsRunning()) loading = StartRoutine(Load());
}

void AnimateCategoryLoading::StopLoading() {
    loading.Stop();
    loadingImage->SetFillAmount(0);
    loadingImage->node->SetScale(1);
}

Routine AnimateCategoryLoading::Load() {
    for (float step = fillStep;;) {
        loadingImage->SetFillAmount(loadingImage->FillAmount() + step);
        if (const float fill = loadingImage->FillAmount(); fill <= 0 || fill >= 1) {
            loadingImage->node->SetScale({loadingImage->node->Scale().x == 1 ? -1.0f : 1.0f, 1});
            step = -step;
        }
        co_await NextFrame();
    }
}

} // namespace velmora
