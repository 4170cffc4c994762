/*
 * Declares the rename dialog, its length limits and the pieces of its prefab. The tutorial creates
 * it from `kTemplate`, opens the blocker around `rectPanel` and calls `Open`; input and the
 * server's answer drive the rest.
 */
#pragma once

#include <cstdint>

#include "base/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The guide's offer of a new name for her lady, which the server takes once.
class TutorialRenamePopup : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Tutorial/TutorialRenamePopup";
    // Both limits are inclusive and feed the check as well as the message shown to her, so a
    // change here reaches both.
    static constexpr uint8_t MinLadyNameLength = 3;
    static constexpr uint8_t MaxLadyNameLength = 20;

    /// Whether a name may be sent: 3 to 20 characters.
    static bool IsAcceptable(const std::string& name);

    // Keeps the callback for later: it runs on an accepted name, not on opening or on a refusal.
    void Open(Action onRenameLady);
    void OnLadyNameChanged(const std::string& name);
    // `errorMsg` is used only when `canBeRenamed` is false.
    void SetLadyNameState(bool canBeRenamed, const std::string& errorMsg);
    void OnNameSubmitClicked();

    PIECE(PopupController, popupController);
    PIECE(Node, rectPanel);
    PIECE(InputField, nameInput);
    std::string newladyName;

private:
    void OnCreate() override;
    void SaveLadyName(const std::string& newName);
    void OnSaveNameRequestDone(const Json& answer);
    static std::string ValidationMessage();

    PIECE(InvalidActionEffect, invalidLadyName);
    PIECE(Graphic, imgBackgroundLadyName);
    PIECE(Node, imgLadyNameCheck);
    PIECE(Node, imgLadyNameCross);
    PIECE(Button, btnSetName);
    PIECE(Node, loadingCircle);
    Action onLadyRenameDone;
};

} // namespace velmora
