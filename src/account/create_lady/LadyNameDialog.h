#pragma once

#include "avatar/models/ModelPartsController.h"
#include "base/Json.h"
#include "base/Signal.h"
#include "core/net/TapGuard.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class InputField;
class InvalidActionEffect;
class PopupController;

/// Asks for the new lady's name, and saves her.
class LadyNameDialog : public Component {
public:
    void Show(const AppearanceMap& chosenLook);
    /// Takes it away at once, if it shows.
    void Dismiss();
    /// Shows a spinner in place of all that can be tapped.
    void SetLoading(bool isLoading);

    Signal<> onSubmit;
    Signal<> onSaved;
    Signal<> onClosed;

private:
    void OnCreate() override;
    void OnLadyNameChanged(const std::string& name);
    void OnNameSubmitClicked();
    void ShowSaving(bool isShown);
    void OnSaveCurrentAppearanceRequestDone(const Json& answer);

    PIECE(PopupController, popupController);
    PIECE(Node, form);
    PIECE(Node, btnClose);
    PIECE(Node, goNamePopupMainLoadingCircle);
    PIECE(InputField, nameInput);
    PIECE(InvalidActionEffect, invalidLadyName);
    PIECE(Node, imgLadyNameCheck);
    PIECE(Node, imgLadyNameCross);
    PIECE(Button, btnSetName);
    PIECE(Node, loadingCircle);
    AppearanceMap look;
    TapGuard isSaving;
};

} // namespace velmora
