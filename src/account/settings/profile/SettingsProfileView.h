#pragma once

#include <optional>

#include "account/settings/SettingsData.h"
#include "account/settings/SettingsView.h"
#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace velmora {

class AvatarCropContainer;
class AvatarImport;
class DropdownMenuController;
class PictureView;

/// Edits what other players see: a description and a picture. The picture is saved at once, the rest by the button.
class SettingsProfileView : public SettingsView {
public:
    void Open() override;
    void Set(const SettingsData& data);
    bool AreThereAnyChanges() const;

    /// The server has changed the profile, so its data should be fetched again.
    Signal<> onSaved;

private:
    void OnCreate() override;

    // Against what the server holds: a description typed back to the saved one is no change, as a tick given and taken
    // back is none.
    bool IsInfoChanged() const { return settingsData && infoInputField->Text() != settingsData->info; }
    void OnInfoValueChanged();
    void SaveProfileChanges();
    void OnSaveDone(const Json& answer);

    void AddMenuEntry(Button& entry, Action action);
    void RefreshAvatar();
    void OnNewAvatarUploadDone(const std::string& newAvatarUrl);
    void OnClickRemoveAvatar();

    PIECE(InputField, infoInputField);
    PIECE(Label, txtRemainingCharacters);
    PIECE(Toggle, marketingConsent);
    PIECE(Button, btnSaveProfile);
    /// Stands in for the form until there is something to edit.
    PIECE(Node, goLoading);
    PIECE(Node, profileForm);
    PROPERTY(Color, defaultColor, Color::FromBytes(114, 30, 122));
    PROPERTY(Color, heighlightColor, Color::FromBytes(255, 0, 132));

    PIECE(PictureView, avatar);
    PIECE(Button, btnAvatar);
    PIECE(Node, cameraBadge);
    PIECE(DropdownMenuController, expandedMenu);
    PIECE(Button, btnImportFromGallery);
    PIECE(Button, btnImportFromFacebook);
    PIECE(Button, goRemoveAvatarBtn);
    PIECE(AvatarImport, avatarImport);
    PIECE(AvatarCropContainer, editAvatarContainer);

    std::optional<SettingsData> settingsData;
    TapGuard isSending;
};

} // namespace velmora
