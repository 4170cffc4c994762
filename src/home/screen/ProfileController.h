#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "core/state/records/ProfileData.h"
#include "engine/scene/Component.h"

namespace velmora {

class CompanionMenu;
class GiftsTimer;
class HomeBadges;
class HomeEntries;
class HomeFigures;
class HomeSales;
class HomeScroller;
class LadyInfoPanel;
class SideEntries;
class StartPrompts;

/// The scene "Home", the hub of the game: it fetches the lady's profile and hands it to the parts of the screen.
class ProfileController : public Component {
public:
    static inline Ref<ProfileController> instance;

    void GetProfileData();
    /// Shows `PlayerData.avatarUrl`, after a new one has been uploaded.
    void RefreshPlayerAvatar();
    /// Shows the entries and marks that the player's level has opened.
    void CheckLevelRequirements();

    // Each opens that companion's panel, or leads to where she can find one.
    void OnBoyfriendClick();
    void OnPetClick();
    void ClosePetOrBoyfriend();

    /// Empty until the first answer.
    std::optional<ProfileData> profileData;
    /// The pet that is shown; -1 until an answer names one.
    int currentPetId = -1;

    PIECE(LadyInfoPanel, ladyInfo);
    PIECE(HomeFigures, figures);
    PIECE(HomeScroller, homeScroller);
    PIECE(HomeEntries, entries);
    PIECE(SideEntries, sideEntries);
    PIECE(HomeSales, sales);
    PIECE(GiftsTimer, giftsTimer);
    PIECE(HomeBadges, badges);
    /// Over the room and between the bars: where the screen's own panels and popups open.
    PIECE(Node, rectTransContentParent);

private:
    void OnCreate() override;
    void OnStarted() override;

    void StartTutorials();
    void TakeOverFromLogin();

    void GetProfileDataDone(const Json& answer);
    void ShowGameBan();
    void OpenPendingPanels();
    /// Lifts the cover that waited for the profile's answer.
    void UncoverIfHeld();

    PIECE(StartPrompts, startPrompts);
    PIECE(CompanionMenu, boyfriendMenu);
    PIECE(CompanionMenu, petsMenu);
    PROPERTY(std::string, audioMusic, {});
    /// Her home stays covered until the profile's answer, on the way to a panel that opens with it.
    bool isCoverHeldForProfile = false;
};

} // namespace velmora
