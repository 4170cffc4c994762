/*
 * Runs the popup from opening to closing for one lady at a time, and swaps her for another in
 * place. Receive stores whom to show, OnStarted asks for her through GetProfileRequest, and the
 * answer goes to ShowProfile, which fills the header, companions, votes and comments. LadyId and
 * PlayerId steer the next request, and a shown answer overwrites both. A change of lady passes
 * through ReloadPanel, which marks the chosen tab to be refilled when she arrives. The loading
 * counter drives the overlay, and much of the input is refused while it shows.
 */
#include "social/profile/ProfilePopupController.h"

#include "competitions/arena/ChallengeCheck.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "engine/ui/InputField.h"
#include "shell/GUIManager.h"
#include "shell/panels/PanelHost.h"
#include "social/comments/CommentController.h"
#include "social/profile/LadyDescriptionBox.h"
#include "social/profile/PodiumVote.h"
#include "social/profile/ProfileAnswer.h"
#include "social/profile/ProfileBackgroundPicker.h"
#include "social/profile/ProfileCompanionViews.h"
#include "social/profile/ProfileGalleryTab.h"
#include "social/profile/ProfileInfoView.h"
#include "social/profile/ProfilePopupSubheaderController.h"
#include "store/boosters/PopularityBoostersController.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/search/LadyNameSearchPanel.h"
#include "ui_kit/search/NameWithLevel.h"
#include "ui_kit/search/SearchLadyNameScrollController.h"

namespace velmora {

REGISTER_COMPONENT(ProfilePopupController);

// Opening

ProfilePopupController* ProfilePopupController::OpenByLadyId(const std::string& ladyId, bool enable,
                                                             Action onSubheaderOptionClick) {
    // What the caller gets back is whatever the static instance holds after the shell's call.
    // Receive sets it and Close clears it, so it can be null.
    GUIManager::instance->OpenProfile(
        {.ladyId = ladyId, .enable = enable, .onSubheaderOptionClick = std::move(onSubheaderOptionClick)});
    return instance.Get();
}

ProfilePopupController* ProfilePopupController::OpenByPlayerId(const std::string& playerId, bool enable,
                                                               Action onSubheaderOptionClick) {
    GUIManager::instance->OpenProfile(
        {.playerId = playerId, .enable = enable, .onSubheaderOptionClick = std::move(onSubheaderOptionClick)});
    return instance.Get();
}

void ProfilePopupController::OpenRandomLadyProfile() {
    GUIManager::instance->OpenRandomLadyProfile();
}

// An id outranks the random wish: a request with isRandom and ladyId "12" shows lady 12. With
// neither an id nor the random flag, GetProfileRequest falls back to the player's own lady.
void ProfilePopupController::Receive(const ProfileRequest& request) {
    instance = this;
    LadyId = request.ladyId;
    PlayerId = request.playerId;
    showRandomProfile = request.isRandom && LadyId.empty() && PlayerId.empty();
    // The opener's action is wrapped so that the popup closes right after it. Menu handlers that
    // call it must therefore take what they need of the lady beforehand.
    if (request.onSubheaderOptionClick) {
        subheaderController->onSubheaderOptionClick = {this, [this, action = request.onSubheaderOptionClick] {
                                                           action();
                                                           OnCloseButtonPressed();
                                                       }};
    }
    // OnCreate copies the tween's length into the same field, so this zero holds only when it is
    // set after OnCreate has run.
    if (!request.isAnimated) transitionsDuration = 0;
    // A hidden one waits, unloaded, for its opener to show it.
    request.enable ? Open() : SetActive(false);
}

// A second call on a popup already open does nothing. The durations have to reach the tweens
// before the base class starts the opening, and a popup without a fade also drops the pause
// between background and content.
void ProfilePopupController::Open() {
    if (isPanelOpened) return;
    ApplyTransitionsDuration();
    if (transitionsDuration <= 0) delayBetweenBackgroundAndContent = 0;
    PanelController::Open();
}

// The casts give the three tweens one common pointer type, which the braced list needs. A tween
// missing from the prefab is passed over.
void ProfilePopupController::ApplyTransitionsDuration() {
    for (BetweenBase* tween :
         {static_cast<BetweenBase*>(backgroundAlphaTween.Get()), static_cast<BetweenBase*>(contentAlphaTween.Get()),
          static_cast<BetweenBase*>(contentScaleTween.Get())}) {
        if (tween) tween->Duration = transitionsDuration;
    }
}

void ProfilePopupController::OnCreate() {
    PanelController::OnCreate();
    // The prefab's content fade sets the length for all three tweens; without that tween the
    // header's 0.3 seconds stay.
    if (contentAlphaTween) transitionsDuration = contentAlphaTween->Duration;
    // These three helpers call back into the popup, so they get their pointer here, before any
    // button is connected.
    companionViews->popup = this;
    podiumVote->popup = this;
    backgroundPicker->popup = this;
    for (size_t index = 0; index < tabs.size(); ++index) {
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        tabs[index]->onClick.Connect(this, [this, index] {
            using Handler = void (ProfilePopupController::*)();
            // The order must match the tab index constants: button 2 calls OnSocialTabClick, as
            // SocialTabIndex is 2. A fifth button would find no handler and do nothing.
            static constexpr Handler kHandlers[] = {
                &ProfilePopupController::OnProfileTabClick, &ProfilePopupController::OnGameStatsTabClick,
                &ProfilePopupController::OnSocialTabClick, &ProfilePopupController::OnGalleryTabClick};
            if (index < std::size(kHandlers)) (this->*kHandlers[index])();
        });
    }
    btnRandomLady->onClick.Connect(this, &ProfilePopupController::OnRandomProfileButtonPressed);
    btnDuel->onClick.Connect(this, &ProfilePopupController::OnDuelButtonPressed);
    btnBooster->onClick.Connect(this, &ProfilePopupController::OnBoosterButtonPressed);
    btnGuildLogo->onClick.Connect(this, &ProfilePopupController::OnGuildLogoPressed);
    btnChangeBackground->onClick.Connect(backgroundPicker.Get(), &ProfileBackgroundPicker::OnBackgroundButtonPressed);
    // The avatar and both description buttons share one handler, which itself turns away anyone
    // but the profile's owner.
    subheaderController->buttonAvatar->onClick.Connect(this, &ProfilePopupController::OpenProfileSettings);
    ladyDescription->goBtnEmptyInfo->onClick.Connect(this, &ProfilePopupController::OpenProfileSettings);
    ladyDescription->goBtnEditInfo->onClick.Connect(this, &ProfilePopupController::OpenProfileSettings);
    btnSearchLady->onClick.Connect(this, &ProfilePopupController::OnSearchLadyButtonClick);
    btnSearchByLadyName->onClick.Connect(this, &ProfilePopupController::SearchByLadyName);
    InstallGallery();
}

// Without the template the tab button is hidden and galleryView stays null, which
// OnGalleryTabClick and OpenGallery both check. The view may also come without a ProfileGalleryTab
// on it; then galleryPopupController stays null and OpenGallery takes its second way.
void ProfilePopupController::InstallGallery() {
    const bool exists = Templates::Exists(ProfileGalleryTab::kTemplate);
    if (tabs.size() > GalleryTabIndex) tabs[GalleryTabIndex]->SetActive(exists);
    if (!exists) return;
    galleryView = Templates::Create(ProfileGalleryTab::kTemplate, goGalleryView);
    if (galleryView) galleryPopupController = galleryView->Get<ProfileGalleryTab>();
}

void ProfilePopupController::OpenGallery() {
    if (galleryPopupController) return galleryPopupController->Open(LadyId, PlayerId);
    // The gallery's own view takes the lady as the shell would hand her over, and then opens as a panel.
    if (!galleryView) return;
    HandOver(*galleryView, GalleryRequest{.lady_id = LadyId, .player_id = PlayerId});
    if (auto* panel = galleryView->Get<PanelController>()) panel->Open();
}

// SelectTab marks the button without switching views. The request reads the ids and the random
// flag that Receive stored, so those must be in place by now.
void ProfilePopupController::OnStarted() {
    SetDefaultView(true);
    SelectTab(ProfileTabIndex);
    GetProfileRequest(true);
    StartIntroduction();
}

// The introduction starts only for a player who has reached the unlock level, has not had it yet,
// and has no other tutorial present.
void ProfilePopupController::StartIntroduction() {
    if (PlayerData.level < TutorialData.UnlockAtLevel("Profile") || TutorialData.isProfileFirstVisited) return;
    if (Ports::tutorial->Exists()) return;
    Ports::tutorial->Start(TutorialMainStep::ProfileFirstVisit);
}

void ProfilePopupController::OnDisable() {
    commentsController->ClearCachedAvatars();
}

// Loading

void ProfilePopupController::SetLoadingCounter(int value) {
    // The floor at zero matters because the overlay shows for any value other than 0: one
    // decrement too many, 0 - 1, would otherwise leave it up at -1.
    loadingCounter = std::max(0, value);
    goLoading->SetActive(loadingCounter != 0);
}

// Asks the node and not the counter, so an overlay raised by ShowLoadingOverlay blocks the tabs
// and buttons too, even at a count of 0.
bool ProfilePopupController::IsLoadingShown() const {
    return goLoading->IsActive();
}

// Each request counts for as long as it is under way, however it ends: an answer that never reaches its handler
// leaves no overlay over the profile.
RequestSettings ProfilePopupController::CountedLoading() {
    // The count rises as soon as the settings are built, not when the request is sent. Pass each
    // result to exactly one request, or the matching decrement never comes.
    AddLoading(1);
    return {.onEnd = {this, [this] { AddLoading(-1); }}};
}

// A lady on her way is awaited, a second tap waiting for her, only until her request ends.
RequestSettings ProfilePopupController::LadyLoading() {
    AddLoading(1);
    // Callers set isLoadingRequest themselves before they ask for these settings; here it is
    // cleared again, whether the request succeeded or not.
    return {.onEnd = {this, [this] {
                          AddLoading(-1);
                          isLoadingRequest = false;
                      }}};
}

// Leaves the counter alone, so the next change of the counter decides anew whether the overlay
// shows.
void ProfilePopupController::ShowLoadingOverlay(bool shown) {
    goLoading->SetActive(shown);
}

// Clears the screen of the previous lady while the next one loads. What is hidden here must be
// shown again by the code that fills in the answer.
void ProfilePopupController::SetDefaultView(bool shouldResetCachedPhotos) {
    subheaderController->SetDefaultHeader();
    companionViews->goButtonsContainer->SetActive(false);
    companionViews->goPetsCarsScroller->SetActive(false);
    podiumVote->goRatinglabel->SetActive(false);
    podiumVote->goVotingStarsParent->SetActive(false);
    companionViews->goNameParent->SetActive(false);
    companionViews->goBoyNameParent->SetActive(false);
    companionViews->ladyBoyModelController->SetActive(false);
    companionViews->petModelController->SetActive(false);
    // Callers pass false when the same lady is loaded again, so that her cached photos are kept.
    if (shouldResetCachedPhotos && galleryPopupController) galleryPopupController->ResetCachedPhotos();
    ToggleFeedNotification(false);
}

// The lady is chosen in a fixed order: random, LadyId, PlayerId, then the player's own. With
// LadyId "42" and PlayerId "7", lady_id=42 is sent and the 7 is ignored.
void ProfilePopupController::GetProfileRequest(bool shouldResetCachedPhotos) {
    SetDefaultView(shouldResetCachedPhotos);
    isLoadingRequest = true;
    // The flag is taken down as it is read. The random answer leads back here through ReloadPanel,
    // and a flag still set would ask for yet another random lady instead of loading the one found.
    if (std::exchange(showRandomProfile, false)) return RandomLady();
    PostFields fields;
    std::string route = "player/get/profile/by/lady/id";
    if (!LadyId.empty()) {
        fields.Add("lady_id", LadyId);
    } else if (!PlayerId.empty()) {
        route = "player/get/profile";
        fields.Add("id", PlayerId);
    } else {
        fields.Add("lady_id", std::to_string(PlayerData.lady_id));
    }
    WebCom::instance->Request(this, route, std::move(fields), &ProfilePopupController::OnGetProfileRequestDone,
                              LadyLoading());
}

void ProfilePopupController::OnGetProfileRequestDone(const Json& answer) {
    // An error object is no lady to show, however it came: she is told so, and the popup goes.
    if (!IsShowableProfile(answer)) return ShowLadyNotActive();
    ShowProfile(answer);
    // Tutorials hear of the end of loading only once a lady is shown; an answer that cannot be
    // shown returns before this.
    Ports::tutorialHooks.onLoadingOnSceneFinished();
}

// Nothing closes here: the profile goes when the error popup runs the callback it is given.
void ProfilePopupController::ShowLadyNotActive() {
    GUIManager::instance->ShowErrorPopup(Translate("lady_not_active"),
                                         {this, &ProfilePopupController::OnCloseButtonPressed});
}

// Must run before the new lady's pictures are loaded, which is why ShowProfile calls it first.
void ProfilePopupController::ReleasePictures() {
    subheaderController->DestroyAvatarTexture();
    companionViews->DestroyAppearance();
    backgroundPicker->DestroyBackgroundTexture();
}

// The order counts. The ids and the ownership flag are set first because the later steps read
// them, and the refill of the tab comes last because it draws on all the rest.
void ProfilePopupController::ShowProfile(const Json& answer) {
    ReleasePictures();
    currentProfileData = ProfileData::Parse(answer);
    hasProfile = true;
    const ProfileData& profile = currentProfileData;
    // The ids are taken from the answer since the request may have carried just one, or none. A
    // profile opened by player id has an empty LadyId until this point, and the checks for the
    // player's own lady depend on it.
    PlayerId = profile.playerId;
    LadyName = profile.ladyName;
    LadyId = profile.ladyId;
    isProfileOfCurrentPlayer = profile.playerId == PlayerData.playerId;
    // An answer without this key leaves the invitation button as it was, rather than hiding it.
    if (answer.Has("can_be_invited_to_party"))
        subheaderController->goInviteToParty->SetActive(profile.canBeInvitedToParty);
    // A lady of the player's own guild brings its current logo along, so the player's stored copy
    // is renewed from her answer.
    if (profile.hasGuild && profile.guildId == PlayerData.guildId) {
        PlayerData.UpdateGuildLogoData(profile.guildLogoBig.ToString(), profile.guildLogoSmall.ToString(),
                                       profile.guildLogoSmall.left, profile.guildLogoSmall.top);
    }
    commentsController->commentsTargetPlayerId = profile.playerId;
    // The buttons are updated once in either case: here on the profile tab, followed by the
    // picture, or below after the subheader on the other tabs. There the picture waits until
    // ShowProfileTab.
    if (currentTabIndex == ProfileTabIndex) {
        companionViews->UpdateButtons(profile, isProfileOfCurrentPlayer);
        companionViews->ShowLadyPicture();
    }
    if (answer.Has("background")) backgroundPicker->ShowSaved(answer["background"]);
    ToggleFeedNotification(StaticData.hasNewProfileComment);
    subheaderController->UpdateSubheaderData(profile, isProfileOfCurrentPlayer);
    if (currentTabIndex != ProfileTabIndex) companionViews->UpdateButtons(profile, isProfileOfCurrentPlayer);
    podiumVote->UpdateVoting(profile.podiumMonthlyRanking, isProfileOfCurrentPlayer);
    if (currentTabIndex == SocialTabIndex) RefreshDescription();
    // Set only by ReloadPanel and spent here, so a reload of the same lady after the settings does
    // not start her comments or gallery over.
    if (std::exchange(refillsSelectedTab, false)) RefillSelectedTab();
}

// The profile tab needs no case of its own, as ShowProfile has already drawn it.
void ProfilePopupController::RefillSelectedTab() {
    // Another lady came in on this tab: it shows her, as its button would.
    switch (currentTabIndex) {
        case GameStatsTabIndex: profileInfoView->Populate(currentProfileData); break;
        case SocialTabIndex:
            ladyDescription->Prepare(currentProfileData.ladyInfo, LadyId == std::to_string(PlayerData.lady_id),
                                     commentsController->commentsScroller);
            commentsController->Initiate(*this);
            break;
        case GalleryTabIndex: OpenGallery(); break;
        default: break;
    }
}

void ProfilePopupController::ToggleFeedNotification(bool showNotification) {
    // The player's lady_id is a number and LadyId is text, so 42 is compared as "42". An empty
    // LadyId matches nobody, which keeps the mark off until the answer has filled it in.
    goFeedNotification->SetActive(showNotification && LadyId == std::to_string(PlayerData.lady_id));
}

void ProfilePopupController::RefreshDescription() {
    ladyDescription->UpdateHeaderData(currentProfileData.ladyInfo);
}

void ProfilePopupController::StopVotingStarsAnimation() {
    podiumVote->StopVotingStarsAnimation();
}

// Tabs

void ProfilePopupController::SelectTab(int tabIndex) {
    // Leaving a tab with the background picker open drops the unsaved choice, as its cancel button
    // would.
    if (backgroundPicker->IsBackgroundViewOpened()) {
        backgroundPicker->OnBackgroundCancelChangesPressed();
        backgroundPicker->HideBuyPanel();
    }
    // Both bounds checks allow for a prefab with fewer buttons than there are tab constants. The
    // index is recorded even then; only the highlight is skipped.
    if (currentTabIndex < static_cast<int>(tabs.size())) tabs[currentTabIndex]->SetSelected(false);
    currentTabIndex = tabIndex;
    if (tabIndex >= static_cast<int>(tabs.size())) return;
    tabs[tabIndex]->SetSelected(true);
    tabSelection->MoveTabSelection(tabs[tabIndex]->node);
}

// Unlike the other tabs, this one may be chosen while a lady is loading or before any has arrived;
// ShowProfileTab then switches the views and stops short of drawing her.
void ProfilePopupController::OnProfileTabClick() {
    if (currentTabIndex == ProfileTabIndex) return;
    SelectTab(ProfileTabIndex);
    ShowProfileTab();
}

void ProfilePopupController::ShowProfileTab() {
    goProfileView->SetActive(true);
    profileInfoView->SetActive(false);
    goSocialView->SetActive(false);
    goGalleryView->SetActive(false);
    subheaderController->ShowProfileTabHeader(isProfileOfCurrentPlayer);
    if (!hasProfile) return;
    companionViews->ShowLadyView();
    companionViews->SelectLadyButton();
}

void ProfilePopupController::OnGameStatsTabClick() {
    // Populate needs a parsed profile, so the click is ignored until one has been shown, and also
    // while another is on her way.
    if (currentTabIndex == GameStatsTabIndex || IsLoadingShown() || !hasProfile) return;
    SelectTab(GameStatsTabIndex);
    goProfileView->SetActive(false);
    subheaderController->ShowGameTabHeader(isProfileOfCurrentPlayer);
    goSocialView->SetActive(false);
    profileInfoView->SetActive(true);
    goGalleryView->SetActive(false);
    profileInfoView->Populate(currentProfileData);
}

void ProfilePopupController::OnSocialTabClick() {
    if (currentTabIndex == SocialTabIndex || IsLoadingShown() || !hasProfile) return;
    SelectTab(SocialTabIndex);
    goProfileView->SetActive(false);
    subheaderController->ShowSocialTabHeader(isProfileOfCurrentPlayer);
    profileInfoView->SetActive(false);
    goGalleryView->SetActive(false);
    // Initiate loads the feed of this target, so it is set before the call.
    commentsController->commentsTargetPlayerId = currentProfileData.playerId;
    goSocialView->SetActive(true);
    ladyDescription->Prepare(currentProfileData.ladyInfo, LadyId == std::to_string(PlayerData.lady_id),
                             commentsController->commentsScroller);
    commentsController->Initiate(*this);
}

void ProfilePopupController::OnGalleryTabClick() {
    // The gallery asks for its view instead of hasProfile, since it is handed just the two ids and
    // not the profile record.
    if (currentTabIndex == GalleryTabIndex || IsLoadingShown() || !galleryView) return;
    SelectTab(GalleryTabIndex);
    subheaderController->ShowGalleryTabHeader();
    goSocialView->SetActive(false);
    goProfileView->SetActive(false);
    profileInfoView->SetActive(false);
    goGalleryView->SetActive(true);
    OpenGallery();
}

// Another lady

void ProfilePopupController::OnRandomProfileButtonPressed() {
    // The loading overlay says that a lady is on her way; a second tap then waits for her rather than overtake her.
    if (LoadingCounter() != 0 || backgroundPicker->IsBackgroundViewOpened() || isLoadingRequest) return;
    // While the companion views show something other than the lady, a tap changes nobody.
    if (!companionViews->IsLadyShown()) return;
    RandomLady();
}

// Finding a lady takes two requests: this one brings only her ids, and ReloadPanel then loads her
// profile. The guards against a second tap sit in the button's handler, so other callers come
// through unchecked.
void ProfilePopupController::RandomLady() {
    isLoadingRequest = true;
    WebCom::instance->Request(this, "lady/find/random", {}, &ProfilePopupController::OnRandomLadyDone, LadyLoading());
}

void ProfilePopupController::OnRandomLadyDone(const Json& answer) {
    companionViews->imgSelectedCar->SetActive(false);
    if (!answer.IsObject()) return;
    // A refusal is shown as a message and leaves LadyId and PlayerId as they were.
    if (IsRefusal(answer)) return ShowMessage(answer);
    ReloadPanel(answer["data"]["id"].Text(), answer["data"]["player_id"].Text());
}

// One id is enough: ReloadPanel("", "7") loads by player id. Both must be stored, and the refill
// flag raised, before the request goes out, since GetProfileRequest and ShowProfile read them.
void ProfilePopupController::ReloadPanel(const std::string& ladyId, const std::string& playerId) {
    LadyId = ladyId;
    PlayerId = playerId;
    commentsController->Reset();
    // From now on, what comes of the last lady's feed is not this one's.
    commentsController->commentsTargetPlayerId = playerId;
    refillsSelectedTab = true;
    GetProfileRequest(true);
}

// A lady by her name

void ProfilePopupController::OnSearchLadyButtonClick() {
    if (LoadingCounter() != 0) return;
    // The popup is reused, so the rows and text of the last search are removed before it shows.
    ClearLadyNameSearchScroller();
    inputSearchLadyName->SetText("");
    searchForLadyPopup->Show();
    searchByLadyNameScrollController->onClickAction = {this, &ProfilePopupController::OnSearchLadyNameResultClicked};
    searchByLadyNameScrollController->GetNewPrefabSize();
}

void ProfilePopupController::ClearLadyNameSearchScroller() {
    searchByLadyNameScrollController->ClearScroller();
    searchByLadyNameScrollController->ladiesList.clear();
}

void ProfilePopupController::SearchByLadyName() {
    // Clearing comes before the length check, so a name that is too short empties the list instead
    // of leaving old results under it.
    ClearLadyNameSearchScroller();
    const std::string name = inputSearchLadyName->Text();
    if (!IsLongEnoughForNameSearch(name)) return;
    // Counted with CountedLoading because no change of lady is under way yet; isLoadingRequest
    // stays untouched.
    WebCom::instance->Request(this, LadyNameSearchPanel::kRoute, {{"name", name}},
                              &ProfilePopupController::SearchByLadyNameDone, CountedLoading());
}

void ProfilePopupController::SearchByLadyNameDone(const Json& answer) {
    // An answer that arrives after the search popup has closed, or while it is closing, is
    // dropped.
    if (!searchForLadyPopup->IsActive() || searchForLadyPopup->HidingInProgress || !answer.IsList()) return;
    searchByLadyNameScrollController->ShowAnswer(answer);
}

void ProfilePopupController::OnSearchLadyNameResultClicked(const LadySearchResultData& row) {
    searchForLadyPopup->Hide();
    ReloadPanel(row.ladyId, row.playerId);
}

// Actions

void ProfilePopupController::OnDuelButtonPressed() {
    if (IsLoadingShown() || !hasProfile) return;
    // Copied into the callback, so the answer is applied to the lady who was challenged even if
    // the popup has moved on to another.
    const std::string victim = currentProfileData.ladyId;
    WebCom::instance->Request(this, ChallengeCheck::kRoute, ChallengeCheck::Fields(victim),
                              [this, victim](const Json& answer) { OnCheckChallengeDone(answer, victim); });
}

void ProfilePopupController::OnCheckChallengeDone(const Json& answer, const std::string& ladyId) {
    // The profile stays open unless the check reports success.
    if (ChallengeCheck::Apply(answer, ladyId)) Close();
}

void ProfilePopupController::OnGuildLogoPressed() {
    if (IsLoadingShown() || !currentProfileData.hasGuild) return;
    // Both values are set before the change of scene. For a lady of the player's own guild only
    // the flag is raised, and enemyGuildId keeps its earlier value.
    StaticData.loadMyGuild = currentProfileData.guildId == PlayerData.guildId;
    if (!StaticData.loadMyGuild) StaticData.enemyGuildId = currentProfileData.guildId;
    GUIManager::instance->TransitionToNextScene("Guilds");
    Close();
}

void ProfilePopupController::OnBoosterButtonPressed() {
    PopularityBoostersController::Instance()->Open(0);
}

void ProfilePopupController::OpenProfileSettings() {
    if (IsLoadingShown() || !isProfileOfCurrentPlayer) return;
    if (ladyDescription->IsExpanded()) ladyDescription->OnLadyDescriptionClick();
    const Ref<PanelController> settings = GUIManager::instance->OpenProfileSettings();
    if (settings) StartRoutine(ReloadAfterSettings(settings));
}

// The panel is taken by value because the routine outlives the call that started it. The wait ends
// when the settings are hidden or destroyed, and the null test comes first so that a destroyed
// panel is not asked for its node.
Routine ProfilePopupController::ReloadAfterSettings(Ref<PanelController> settings) {
    co_await Until([settings] { return !settings || !settings->node->IsActiveInTree(); });
    GetProfileRequest(false);
}

// Closing

void ProfilePopupController::Close() {
    // A newer popup may have put itself in instance meanwhile, so it is cleared only if it still
    // points here. This precedes the early returns, so a popup that was never shown is forgotten
    // as well.
    if (instance.Get() == this) instance = nullptr;
    if (isHidingInProgress) return;
    // One that was never shown has nothing to fade.
    if (!isPanelOpened) return node->Destroy();
    // transitionsDuration is public and may have changed since the opening, so the tweens get it
    // again for the fade out.
    ApplyTransitionsDuration();
    PanelController::Close();
    if (GUIManager::instance->currentScene == "Home") GUIManager::instance->GetNotificationsFlags();
}

} // namespace velmora
