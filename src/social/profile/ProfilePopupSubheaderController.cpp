/*
 * Fills the strip above the tabs with the lady's name, level, guild and crown, and carries out the
 * options of its menu. UpdateSubheaderData keeps the profile it is given, and the menu handlers
 * act on that stored record. SetDefaultHeader hides the optional parts, and the functions that
 * show a header build on that blank state. Requests to befriend, ignore or release her change the
 * labels and the stored flags only once the server has agreed.
 */
#include "social/profile/ProfilePopupSubheaderController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(ProfilePopupSubheaderController);

void ProfilePopupSubheaderController::OnCreate() {
    goBtnOptions->onClick.Connect(this, &ProfilePopupSubheaderController::OpenHeaderOptions);
    btnChat->onClick.Connect(this, &ProfilePopupSubheaderController::OnClickOpenChat);
    btnFriend->onClick.Connect(this, &ProfilePopupSubheaderController::OnClickFollowUnfollow);
    btnMessage->onClick.Connect(this, &ProfilePopupSubheaderController::OnMessageButtonPressed);
    btnInviteToParty->onClick.Connect(this, &ProfilePopupSubheaderController::OnClickInviteToParty);
    btnIgnore->onClick.Connect(this, &ProfilePopupSubheaderController::OnClickIgnoreUnignore);
    btnReport->onClick.Connect(this, &ProfilePopupSubheaderController::OnReportAbuse);
}

void ProfilePopupSubheaderController::UpdateSubheaderData(const ProfileData& profile, bool isOwn) {
    // Kept for the menu handlers, which take her ids and her friend and ignore flags from here
    // long after this call.
    currentLadyProfileData = profile;
    isProfileOfCurrentPlayer = isOwn;
    goHeaderLadyDataContent->SetActive(true);
    txtLadyName->SetText(profile.ladyName);
    txtLadyLevel->SetText(std::to_string(profile.ladyLevel));
    buttonAvatar->SetInteractable(isOwn);
    rawImageAvatar->Load(profile.avatarUrl);
    // This branch only shows the guild and never hides it. A lady without a guild relies on
    // SetDefaultHeader having run before, as the popup does at the start of each profile request.
    if (profile.hasGuild) {
        txtGuildName->SetActive(true);
        imgGuildLogoBack->SetActive(true);
        txtGuildName->SetText(profile.guildName);
        guildLogo->Show(profile.guildLogoBig, profile.guildLogoSmall);
    }
    if (!profile.crownUrl.empty()) {
        // The crown is revealed by the load's callback, so its frame stays hidden until there is a
        // picture to put in it.
        rawImgLeagueCrown->Load(profile.crownUrl, {this, [this] { rawImgLeagueCrown->SetActive(true); }});
    }
    txtOptionsLadyName->SetText(profile.ladyName);
    // The options button and its labels concern other ladies. On the player's own profile it stays
    // hidden, as SetDefaultHeader left it.
    if (isOwn) return;
    goBtnOptions->SetActive(true);
    ShowFriendOption(profile.isFollowed);
    ShowIgnoreOption(profile.isIgnored);
}

// The label names what a press will do, not how things stand: a lady already followed gets "-" and
// the offer to remove her.
void ProfilePopupSubheaderController::ShowFriendOption(bool isFollowed) {
    txtFollowSign->SetText(isFollowed ? "-" : "+");
    Translation::SetText(txtAddRemoveFriend,
                         Translate(isFollowed ? "profile_options_remove_friend" : "profile_options_add_friend"));
}

void ProfilePopupSubheaderController::ShowIgnoreOption(bool isIgnored) {
    goImgUnignoreLine->SetActive(isIgnored);
    Translation::SetText(txtIgnoreUnignore,
                         Translate(isIgnored ? "profile_options_unignore" : "profile_options_ignore"));
}

void ProfilePopupSubheaderController::SetDefaultHeader() {
    goHeaderLadyDataContent->SetActive(false);
    imgGuildLogoBack->SetActive(false);
    goGalleryHeader->SetActive(false);
    txtGuildName->SetActive(false);
    rawImgLeagueCrown->SetActive(false);
    goBtnOptions->SetActive(false);
}

// Starts from the blank header, which also puts the gallery's header away, and then brings the
// guild back from the stored profile. It is of use only after UpdateSubheaderData has stored one.
void ProfilePopupSubheaderController::ShowLadyHeader(bool isOwn) {
    SetDefaultHeader();
    goHeaderLadyDataContent->SetActive(true);
    goBtnOptions->SetActive(!isOwn);
    txtGuildName->SetActive(currentLadyProfileData.hasGuild);
    imgGuildLogoBack->SetActive(currentLadyProfileData.hasGuild);
}

void ProfilePopupSubheaderController::ShowGalleryTabHeader() {
    SetDefaultHeader();
    goGalleryHeader->SetActive(true);
}

// The menu

void ProfilePopupSubheaderController::OpenHeaderOptions() {
    dropdownHeaderOptions->Open(rectDots);
}

void ProfilePopupSubheaderController::OnClickOpenChat() {
    OnClickChat();
    dropdownHeaderOptions->Close();
}

void ProfilePopupSubheaderController::OnClickChat() {
    // A copy is taken because onSubheaderOptionClick may close the whole profile, as the action
    // installed by the popup does. The chat is then opened from the copy and not from a member.
    const ProfileData lady = currentLadyProfileData;
    onSubheaderOptionClick();
    GUIManager::instance->OpenChatWithAnotherLady(lady.ladyId, lady.ladyName);
}

// The stored flag decides which request goes out, and it changes when the answer arrives, not on
// the press. The "0" asks for a friend, where OnIgnoreLadyRequest sends "2".
void ProfilePopupSubheaderController::OnClickFollowUnfollow() {
    if (currentLadyProfileData.isFollowed) {
        RemovePlayerConnection();
    } else {
        AddPlayerConnection("0");
    }
    dropdownHeaderOptions->Close();
}

void ProfilePopupSubheaderController::OnMessageButtonPressed() {
    // Copied for the same reason as in OnClickChat: the action that follows may close the profile.
    const ProfileData lady = currentLadyProfileData;
    dropdownHeaderOptions->Close();
    onSubheaderOptionClick();
    GUIManager::instance->WriteToLady({.ladyId = lady.ladyId, .playerId = lady.playerId, .ladyName = lady.ladyName});
}

void ProfilePopupSubheaderController::OnClickInviteToParty() {
    dropdownHeaderOptions->Close();
    WebCom::instance->Request(this, "party/planning/sendinvitations/send",
                              {{"ladiesIds[0]=", currentLadyProfileData.ladyId}}, [](const Json& answer) {
                                  // Success and refusal are treated alike here: any message in the
                                  // answer is shown, and an answer without one passes silently.
                                  if (answer.IsObject() && answer.Has("message")) NotifyMessage(answer);
                              });
}

// Ignoring asks for confirmation first, and its request leaves from the confirmation's callback.
// Lifting it is sent at once. The menu closes in both cases without waiting for an outcome.
void ProfilePopupSubheaderController::OnClickIgnoreUnignore() {
    if (currentLadyProfileData.isIgnored) {
        RemovePlayerConnection();
    } else {
        GUIManager::instance->OpenConfirmationPopup(Translate("profile_ignore_lady_confirm"),
                                                    {this, &ProfilePopupSubheaderController::OnIgnoreLadyRequest});
    }
    dropdownHeaderOptions->Close();
}

// Works without onSubheaderOptionClick, so the profile stays open beneath the report.
void ProfilePopupSubheaderController::OnReportAbuse() {
    GUIManager::instance->OpenAbuseReport({.reportType = AbuseReportRequest::ReportType::Profile,
                                           .playerId = currentLadyProfileData.playerId,
                                           .ladyName = currentLadyProfileData.ladyName});
    dropdownHeaderOptions->Close();
}

// Connections

void ProfilePopupSubheaderController::AddPlayerConnection(const std::string& type) {
    WebCom::instance->Request(this, "playerconnections/connection/add",
                              {{"type", type}, {"playerId", currentLadyProfileData.playerId}},
                              &ProfilePopupSubheaderController::OnAddPlayerConnectionDone);
}

void ProfilePopupSubheaderController::OnAddPlayerConnectionDone(const Json& answer) {
    // An answer that is no object changes nothing and shows nothing. A refusal is shown, and the
    // flag and label stay as they were.
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    NotifyMessage(answer);
    currentLadyProfileData.isFollowed = true;
    ShowFriendOption(true);
}

// One request serves both to unfriend and to stop ignoring; it names the player and not the kind
// of connection.
void ProfilePopupSubheaderController::RemovePlayerConnection() {
    WebCom::instance->Request(this, "playerconnections/connection/delete",
                              {{"playerId", currentLadyProfileData.playerId}},
                              &ProfilePopupSubheaderController::OnRemovePlayerConnectionDone);
}

void ProfilePopupSubheaderController::OnRemovePlayerConnectionDone(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    NotifyMessage(answer);
    // Since the request does not say which connection ended, both are cleared. For a lady who was
    // ignored and not followed, isIgnored turns false and isFollowed simply stays false.
    ShowFriendOption(false);
    ShowIgnoreOption(false);
    currentLadyProfileData.isFollowed = false;
    currentLadyProfileData.isIgnored = false;
}

void ProfilePopupSubheaderController::OnIgnoreLadyRequest() {
    WebCom::instance->Request(this, "playerconnections/connection/add",
                              {{"type", "2"}, {"playerId", currentLadyProfileData.playerId}},
                              &ProfilePopupSubheaderController::OnIgnoreLadyRequestDone);
}

void ProfilePopupSubheaderController::OnIgnoreLadyRequestDone(const Json& answer) {
    // Here the answer must carry a status and be accepted outright, and anything without a status
    // is dropped without a message.
    if (!answer.IsObject() || !answer.Has("status")) return;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    ShowIgnoreOption(true);
    // An ignored lady is no friend: the option offers to befriend her, as pressing it does.
    ShowFriendOption(false);
    // The flags have to agree with the labels just set, because the next press reads the flags:
    // Follow will now add her, and Ignore will release her.
    currentLadyProfileData.isFollowed = false;
    currentLadyProfileData.isIgnored = true;
}

} // namespace velmora
