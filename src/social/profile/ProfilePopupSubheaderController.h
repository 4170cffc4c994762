/*
 * Declares the header strip of a profile popup, with one set of controls for the lady's data and a
 * separate node for the gallery. Three of the tab entry points lead into the same private
 * ShowLadyHeader, while the gallery has its own. The profile and the own-profile flag are kept as
 * fields, so button handlers, which take no arguments, can work from them.
 */
#pragma once

#include "base/Callback.h"
#include "core/state/records/ProfileData.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

/// The strip over the profile: her name, level, face, club and crown, and the menu of what she can do with her.
class ProfilePopupSubheaderController : public Component {
public:
    void UpdateSubheaderData(const ProfileData& profile, bool isProfileOfCurrentPlayer);
    void SetDefaultHeader();
    // The parameter hides the field of the same name, so this body passes on the caller's value
    // and not the stored one. The same goes for the two methods below.
    void ShowProfileTabHeader(bool isProfileOfCurrentPlayer) { ShowLadyHeader(isProfileOfCurrentPlayer); }
    void ShowGameTabHeader(bool isProfileOfCurrentPlayer) { ShowLadyHeader(isProfileOfCurrentPlayer); }
    void ShowSocialTabHeader(bool isProfileOfCurrentPlayer) { ShowLadyHeader(isProfileOfCurrentPlayer); }
    void ShowGalleryTabHeader();
    // Clears the avatar's handler alone. The league crown has a handler of its own, which this
    // leaves as it is.
    void DestroyAvatarTexture() { rawImageAvatar->ClearImages(); }

    void OpenHeaderOptions();
    void OnClickOpenChat();
    void OnClickChat();
    void OnClickFollowUnfollow();
    void OnMessageButtonPressed();
    void OnClickInviteToParty();
    void OnClickIgnoreUnignore();
    void OnReportAbuse();

    PIECE(Node, goInviteToParty);
    PIECE(Button, buttonAvatar);
    /// Runs before the chat and the message, and then closes the profile.
    Action onSubheaderOptionClick;
    ProfileData currentLadyProfileData;

private:
    void OnCreate() override;
    void ShowLadyHeader(bool isProfileOfCurrentPlayer);
    void ShowFriendOption(bool isFollowed);
    void ShowIgnoreOption(bool isIgnored);
    void AddPlayerConnection(const std::string& type);
    void RemovePlayerConnection();
    void OnIgnoreLadyRequest();
    // The answer is the only argument here and in the two handlers below, so whatever else they
    // need must come from it or from the fields.
    void OnAddPlayerConnectionDone(const Json& answer);
    void OnRemovePlayerConnectionDone(const Json& answer);
    void OnIgnoreLadyRequestDone(const Json& answer);

    PIECE(Node, goHeaderLadyDataContent);
    PIECE(Label, txtLadyName);
    PIECE(Label, txtLadyLevel);
    PIECE(DownloadedImageHandler, rawImageAvatar);
    PIECE(Label, txtGuildName);
    PIECE(Node, imgGuildLogoBack);
    PIECE(SmallGuildLogoFitter, guildLogo);
    PIECE(DropdownMenuController, dropdownHeaderOptions);
    PIECE(Node, rectDots);
    PIECE(Node, goImgUnignoreLine);
    PIECE(Label, txtIgnoreUnignore);
    PIECE(Label, txtOptionsLadyName);
    PIECE(Label, txtFollowSign);
    PIECE(Label, txtAddRemoveFriend);
    PIECE(DownloadedImageHandler, rawImgLeagueCrown);
    PIECE(Button, goBtnOptions);
    PIECE(Node, goGalleryHeader);
    PIECE(Button, btnChat);
    PIECE(Button, btnFriend);
    PIECE(Button, btnMessage);
    PIECE(Button, btnInviteToParty);
    PIECE(Button, btnIgnore);
    PIECE(Button, btnReport);
    // False until it is set, which stands for another player's profile. A method with a parameter
    // of this name must write this-> to reach the field.
    bool isProfileOfCurrentPlayer = false;
};

} // namespace velmora
