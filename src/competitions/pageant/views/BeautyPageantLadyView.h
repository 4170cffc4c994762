#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// One lady of a pageant duel, stacked from picture layers. While they load, or while no lady is known, silhouettes
/// cross-fade into each other; a losing lady is drawn in grey.
class BeautyPageantLadyView : public Component {
public:
    static constexpr float FadeDuration = 0.3f;
    static constexpr float ShadowChangeDuration = 0.375f;
    static constexpr float TimeBetweenShadows = 0.9f;

    void LoadImagesFromUrls(const std::vector<std::string>& urls);
    /// Adds one layer, or none for an empty address.
    Image* LoadImageFromUrl(const std::string& url, Action onFinish = {});
    /// A negative index starts at a random silhouette other than the last one shown.
    void DisplayShadows(int startShadowIndex);
    void StopShadowCoroutine();
    void SetLadyImagesAlpha(float alpha);
    void SetShadowsAlpha(float alpha);
    static void SetGraphicAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
    void ClearLadyView();
    void ClearCurrentImages();

    bool IsGrayscale() const { return isGrayscale; }
    void SetGrayscale(bool value);
    int CountShadows() const { return static_cast<int>(imgShadows.size()); }
    int CurrentShadowIndex() const { return currentShadowIndex; }
    /// The layers still on their way.
    int LoadingCount() const { return imgCount; }
    bool IsLoaded() const { return imgCount <= 0; }
    float Alpha() const { return group->Alpha(); }
    void SetAlpha(float alpha) { group->SetAlpha(alpha); }

    std::string LadyId;
    PIECE(Node, rectShadows);
    /// Her head, for a guide that leaves it in sight.
    PIECE(Node, rectHead);

private:
    void OnDisable() override;
    void OnSpriteRequestDone(const Ref<Image>& layer, const SpritePtr& sprite, const Action& onFinish);
    void ShowLayersWhenAllArrived();
    Routine LoadingLadyImageRoutine();
    Routine ChangeShadowsAnimation(int index);

    PIECE(Group, group);
    PIECE(Node, trLayers);
    PIECE(Node, goLoading);
    PIECES(Image, imgShadows);

    std::vector<Ref<Image>> ladyImages;
    RoutineHandle shadowRoutine;
    RoutineHandle loadingRoutine;
    bool isGrayscale = false;
    int currentShadowIndex = -1;
    int prevShadowIndex = -1;
    int imgCount = -1;
};

} // namespace velmora
