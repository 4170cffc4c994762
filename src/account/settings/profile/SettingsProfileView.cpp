/*
 * Edits the profile against settingsData, a copy of what the server holds; a difference between
 * the form and that copy is what counts as unsaved. Set fills the copy and swaps the loading node
 * for the form, and must have run before the handlers that write through settingsData. The
 * description and the consent leave together by the save button, while a picture goes from
 * AvatarImport to the crop container and comes back as an uploaded address. Saving and removing
 * share isSending, so neither starts while the other's request holds it.
 */
#include "account/settings/profile/SettingsProfileView.h"

#include "account/settings/profile/AvatarCropContainer.h"
#include "account/settings/profile/AvatarImport.h"
#include "base/Unicode.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "home/screen/ProfileController.h"
#include "platform/net/HttpClient.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(SettingsProfileView);

void SettingsProfileView::OnCreate() {
    infoInputField->onValueChanged.Connect(this, &SettingsProfileView::OnInfoValueChanged);
    btnSaveProfile->onClick.Connect(this, &SettingsProfileView::SaveProfileChanges);

    btnAvatar->onClick.Connect(this, [this] { expandedMenu->Open(cameraBadge); });
    AddMenuEntry(*btnImportFromGallery, {avatarImport, &AvatarImport::FromGallery});
    AddMenuEntry(*btnImportFromFacebook, {avatarImport, &AvatarImport::FromFacebook});
    AddMenuEntry(*goRemoveAvatarBtn, {this, &SettingsProfileView::OnClickRemoveAvatar});
    avatarImport->onImported.Connect(editAvatarContainer, &AvatarCropContainer::Open);
    editAvatarContainer->onUploadNewAvatarDone.Connect(this, &SettingsProfileView::OnNewAvatarUploadDone);
}

void SettingsProfileView::Open() {
    // A crop left open on an earlier visit must not cover the page when it opens again.
    editAvatarContainer->Close();
    SettingsView::Open();
}

void SettingsProfileView::Set(const SettingsData& data) {
    // Removing the picture also brings the data anew, which must not undo what she has not saved yet.
    if (!AreThereAnyChanges()) {
        infoInputField->SetText(data.info);
        marketingConsent->SetIsOn(data.subscribedToMarketingMaterials);
    }
    // Replaced only after the check above, which needs the old copy. With "Hi" saved and untouched
    // in the field, new data saying "Hello" would otherwise look like an edit, and the field would
    // keep "Hi".
    settingsData = data;
    goLoading->SetActive(false);
    profileForm->SetActive(true);
    // Called directly because the copy has changed even where the text has not: a description that
    // was kept may now equal the saved one and must lose its highlight.
    OnInfoValueChanged();
    RefreshAvatar();
}

// The description and the consent

bool SettingsProfileView::AreThereAnyChanges() const {
    // Before the first Set there is no copy and both halves are false, so that first Set fills the
    // form.
    return IsInfoChanged() ||
           (settingsData && marketingConsent->IsOn() != settingsData->subscribedToMarketingMaterials);
}

void SettingsProfileView::OnInfoValueChanged() {
    // Counts UTF-16 units, not visible characters: with a limit of 100, two plain letters and one
    // emoji outside the basic plane take four units and leave 96.
    txtRemainingCharacters->SetText(std::to_string(infoInputField->Limit() - Utf16Length(infoInputField->Text())));
    infoInputField->TextLabel().SetColor(IsInfoChanged() ? heighlightColor : defaultColor);
}

void SettingsProfileView::SaveProfileChanges() {
    if (isSending || !AreThereAnyChanges()) return;
    std::vector<FormField> form = {{"token", PlayerData.token},
                                   {"agreement", "0"},
                                   {"confirmed_marketing_emails", marketingConsent->IsOn() ? "1" : "0"},
                                   {"info", infoInputField->Text()}};
    std::erase_if(form, [](const FormField& field) { return field.value.empty(); });
    WebCom::instance->UploadRequest(this, "settings/saveProfile", form, &SettingsProfileView::OnSaveDone,
                                    {.holding = isSending, .busy = true});
}

void SettingsProfileView::OnSaveDone(const Json& answer) {
    // Returns before onSaved, so a refusal that carries a message leaves the form and the copy as
    // they were.
    if (IsRefusal(answer) && answer.Has("message")) return ShowMessage(answer);
    NotifyMessage(answer);
    if (IsAccepted(answer)) {
        // What was typed becomes the saved state, so AreThereAnyChanges turns false and the next
        // Set may fill the form anew.
        settingsData->info = infoInputField->Text();
        settingsData->subscribedToMarketingMaterials = marketingConsent->IsOn();
    }
    onSaved();
}

// The picture

void SettingsProfileView::AddMenuEntry(Button& entry, Action action) {
    // The action is captured by value, since the handler outlives this call.
    entry.onClick.Connect(this, [this, action] {
        expandedMenu->Close();
        action();
    });
}

void SettingsProfileView::RefreshAvatar() {
    goRemoveAvatarBtn->SetActive(settingsData->hasAvatar);
    avatar->Load(settingsData->avatarUrl);
    // The home screen follows every change of address, a removal's too, or it would go on showing a picture that is
    // gone.
    const bool isNew = std::exchange(PlayerData.avatarUrl, settingsData->avatarUrl) != settingsData->avatarUrl;
    if (isNew && ProfileController::instance) ProfileController::instance->RefreshPlayerAvatar();
}

void SettingsProfileView::OnNewAvatarUploadDone(const std::string& newAvatarUrl) {
    settingsData->avatarUrl = newAvatarUrl;
    settingsData->hasAvatar = true;
    // The server may have put the new picture under the old address.
    avatar->Clear();
    // Emptied so that RefreshAvatar sees a change even under the same address: "a.png" against
    // "a.png" would leave the home screen alone, while an empty address against "a.png" refreshes
    // it.
    PlayerData.avatarUrl.clear();
    RefreshAvatar();
}

void SettingsProfileView::OnClickRemoveAvatar() {
    if (isSending) return;
    const auto onAnswer = [this](const Json& answer) {
        if (!IsAccepted(answer)) {
            if (answer.Has("status")) ShowMessage(answer);
            return;
        }
        NotifyMessage(answer);
        // The copy still holds the removed picture here; the remove button and the avatar change
        // when the data fetched after this signal reaches Set.
        onSaved();
    };
    WebCom::instance->Request(this, "settings/delete/avatar", {}, onAnswer, {.holding = isSending, .busy = true});
}

} // namespace velmora
