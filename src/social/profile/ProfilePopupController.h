#pragma once

#include <cstdint>
#include <string>

#include "core/net/RequestSettings.h"
#include "core/state/records/ProfileData.h"
#include "engine/ui/controls/Button.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/RankingTab.h"

namespace velmora {

class CommentController;
class InputField;
class PopupController;
class SearchLadyNameScrollController;
struct LadySearchResultData;
class LadyDescriptionBox;
class PodiumVote;
class ProfileBackgroundPicker;
class ProfileCompanionViews;
class ProfileGalleryTab;
class ProfileInfoView;
class ProfilePopupSubheaderController;

/// The profile of any lady, her own included: "Prefabs/Panels/Profile", opened by the shell's openers. It shows one
/// lady at a time on four tabs (her picture and companions, her game stats, her description and comments, her gallery)
/// and can change to another lady without closing.
class ProfilePopupController : public PanelController, public Receiver<ProfileRequest> {
public:
    static constexpr int ProfileTabIndex = 0;
    static constexpr int GameStatsTabIndex = 1;
    static constexpr int SocialTabIndex = 2;
    static constexpr int GalleryTabIndex = 3;
    static constexpr int MinCharacterCountForNameSearch = 2;

    /// The open one, until it begins to close.
    static inline Ref<ProfilePopupController> instance;

    static ProfilePopupController* OpenByLadyId(const std::string& ladyId, bool enable = true,
                                                Action onSubheaderOptionClick = {});
    static ProfilePopupController* OpenByPlayerId(const std::string& playerId, bool enable = true,
                                                  Action onSubheaderOptionClick = {});
    static void OpenRandomLadyProfile();

    void RandomLady();
    void ReloadPanel(const std::string& ladyId, const std::string& playerId);
    void OnCloseButtonPressed() { Close(); }
    /// Shows one that was opened hidden.
    void Open() override;
    void Close() override;
    void GetProfileRequest(bool shouldResetCachedPhotos);
    void ToggleFeedNotification(bool showNotification);
    /// Fills her description anew, as the comments do when they load.
    void RefreshDescription();
    void StopVotingStarsAnimation();

    void OnProfileTabClick();
    void OnGameStatsTabClick();
    void OnSocialTabClick();
    void OnGalleryTabClick();

    int LoadingCounter() const { return loadingCounter; }
    void SetLoadingCounter(int value);
    void AddLoading(int change) { SetLoadingCounter(loadingCounter + change); }
    bool IsLoadingShown() const;
    void ShowLoadingOverlay(bool shown);
    /// Settings that keep the overlay counted for a request, however it ends.
    RequestSettings CountedLoading();

    std::string LadyId;
    std::string PlayerId;
    std::string LadyName;
    ProfileData currentProfileData;
    /// Whether an answer has been shown since the popup opened.
    bool hasProfile = false;
    bool isProfileOfCurrentPlayer = false;
    bool isLoadingRequest = false;
    bool showRandomProfile = false;
    int currentTabIndex = ProfileTabIndex;
    /// Of its fade in and out; at 0 it shows at once.
    float transitionsDuration = 0.3f;

    PIECE(Button, btnRandomLady);
    PIECE(Button, btnDuel);
    PIECE(Node, rectProfileBtn);
    PIECE(Node, rectSocialBtn);
    PIECE(Node, goProfileView);
    PIECE(Node, goVotingStarsParent);
    PIECE(CommentController, commentsController);
    PIECE(ProfilePopupSubheaderController, subheaderController);
    PIECE(ProfileInfoView, profileInfoView);
    PIECE(ProfileCompanionViews, companionViews);
    PIECE(PodiumVote, podiumVote);
    PIECE(ProfileBackgroundPicker, backgroundPicker);
    PIECE(LadyDescriptionBox, ladyDescription);
    /// Null until the gallery is installed.
    Ref<ProfileGalleryTab> galleryPopupController;
    Ref<Node> galleryView;

private:
    RequestSettings LadyLoading();
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void Receive(const ProfileRequest& request) override;

    void ApplyTransitionsDuration();
    void SetDefaultView(bool shouldResetCachedPhotos);
    void SelectTab(int tabIndex);
    void OnGetProfileRequestDone(const Json& answer);
    void ShowProfile(const Json& answer);
    void RefillSelectedTab();
    void ShowProfileTab();
    void ShowLadyNotActive();
    void StartIntroduction();
    void ReleasePictures();

    void OnRandomProfileButtonPressed();
    void OnRandomLadyDone(const Json& answer);
    void OnDuelButtonPressed();
    void OnCheckChallengeDone(const Json& answer, const std::string& ladyId);
    void OnGuildLogoPressed();
    void OnBoosterButtonPressed();
    void OpenProfileSettings();
    Routine ReloadAfterSettings(Ref<PanelController> settings);
    void InstallGallery();
    void OpenGallery();
    void OnSearchLadyButtonClick();
    void ClearLadyNameSearchScroller();
    void SearchByLadyName();
    void SearchByLadyNameDone(const Json& answer);
    void OnSearchLadyNameResultClicked(const LadySearchResultData& row);

    PIECES(RankingTab, tabs);
    PIECE(CutoutTabSelection, tabSelection);
    PIECE(Node, goLoading);
    PIECE(Node, goFeedNotification);
    PIECE(Node, goSocialView);
    PIECE(Node, goGalleryView);
    PIECE(Button, btnBooster);
    PIECE(Button, btnGuildLogo);
    PIECE(Button, btnChangeBackground);
    PIECE(Button, btnSearchLady);
    PIECE(PopupController, searchForLadyPopup);
    PIECE(InputField, inputSearchLadyName);
    PIECE(Button, btnSearchByLadyName);
    PIECE(SearchLadyNameScrollController, searchByLadyNameScrollController);
    int loadingCounter = 0;
    /// The answer that follows a change of lady refills whichever tab is chosen.
    bool refillsSelectedTab = false;
};

} // namespace velmora
