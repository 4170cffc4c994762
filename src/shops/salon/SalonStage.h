#pragma once

#include "avatar/models/ModelPartsController.h"
#include "engine/ui/controls/Button.h"
#include "shell/loading/LoadingSparkleController.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The person in her room: her loading, the close-up, and every change to her look. It is "Prefabs/Salon/Stage".
class SalonStage : public Component {
public:
    /// Sets the room, and sparkles until the person has loaded.
    void Prepare(bool isBoy);
    void Load(const Json& modelAppearance, Action onLoaded);
    /// Her look as the player's own model has it, for a screen that is not given one.
    void LoadOwn(Action onLoaded);

    const AppearanceMap& Look() const { return modelPartsController->appearancesData; }
    /// Null when she has nothing of that type.
    AppearancePtr Worn(AppearanceType type) const;

    /// Puts on a feature in its selected colour.
    void Wear(const AppearancePtr& item);
    void Remove(AppearanceType type) { modelPartsController->Remove(type); }
    /// Of her eyes or lips. It shows with the next `Wear`.
    void SetSmallSize(AppearanceType type, bool isSmall);
    bool HasSmallSize(AppearanceType type) const;
    void Restore(const AppearanceMap& look);

    /// A change is still being drawn.
    bool IsBusy() const { return modelPartsController->IsLoading(); }
    /// Not while a skin tone or another restored look is on its way.
    bool CanRestore() const { return !modelPartsController->areBodyPartsLoading && !isModelLoading; }

    /// Moves in on the head for a feature that lies there, and else shows the whole figure.
    void TweenZoomToHead(AppearanceType type);

private:
    void OnCreate() override;
    void OnToggleClothesClicked();
    void BeginWholeLoad();
    Routine HideWhileLoading();
    void OnDrawn();

    PIECE(ModelPartsController, modelPartsController);
    PIECE(Node, ladyBackground);
    PIECE(Node, manBackground);
    PIECE(LoadingSparkleController, sparkle);
    PIECE(Node, goLoadingCircle);
    PIECE(BetweenTransform, ladyTweenTransform);
    PIECE(BetweenTransform, backgroundTweenTransform);
    PIECE(Button, goToggleButton);
    /// A change that arrives within this many seconds does not make her blink.
    PROPERTY(float, patience, 0.25f);
    RoutineHandle hiding;
    bool isDressed = true;
    bool isModelLoading = false;
};

} // namespace velmora
