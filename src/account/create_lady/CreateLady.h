#pragma once

#include "account/create_lady/AppearanceOffer.h"
#include "engine/scene/Component.h"

namespace velmora {

class BetweenAlpha;
class BetweenScale;
class BetweenTransform;
class Button;
class CreateLadyHints;
class FeaturePicker;
class LadyNameDialog;
class LoadingSparkleController;
class Login;
class ModelPartsController;
class PulseEffect;

/// The login scene's view for a player without a lady: she chooses a look, then a name, and is signed in with both.
class CreateLady : public Component {
public:
    /// Called each time the view is shown.
    void Init();
    void GetAppearance();
    /// Asks the new server for its starting look, if the view has one from the last.
    void OnServerChanged();

    void ShowTutorial();
    void ShowButtonsTooltips();
    /// While a guest's account is made, behind the name dialog.
    void SetNamePopupLoading(bool isLoading);

private:
    void OnCreate() override;
    void OnGetAppearanceDone(const Json& answer);
    void OnModelLoaded();

    void OnFeatureChosen(const AppearancePtr& item);
    void TweenZoomToHead(AppearanceType type);
    void ShowWholeFigure();

    void OnRandomizeClicked();
    Routine Randomize();
    void SetRandomizing(bool isRandomizing);

    void OnSaveClicked();
    void OnLadySaved();

    PIECE(ModelPartsController, modelPartsController);
    PIECE(BetweenAlpha, ladyFade);
    PIECE(BetweenTransform, ladyTweenTransform);
    PIECE(BetweenScale, backgroundTweenScale);
    PIECE(LoadingSparkleController, loadingSparkleController);
    PIECE(FeaturePicker, featurePicker);
    PIECE(CreateLadyHints, hints);
    PIECE(LadyNameDialog, nameDialog);
    PIECE(Node, goScreenActions);
    PIECE(Button, btnRandom);
    PIECE(BetweenAlpha, sBtnRandom);
    PIECE(Button, btnSave);
    PIECE(PulseEffect, sPulseEffectSaveBtn);

    Ref<Login> loginController;
    AppearanceOffer offer;
    bool Initialized = false;
    bool isLadyAppearanceLoaded = false;
    /// The guide's welcome is up on a first start, and hands over to the hints when she has read it.
    bool isWelcomeAhead = false;
};

} // namespace velmora
