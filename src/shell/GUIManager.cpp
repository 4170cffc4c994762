/*
 * Forwards most of the shell's calls to the piece that does the work: scene changes to sceneFlow,
 * panels to panelHost, dialogs to shellDialogs, notices to noticeChain. What it does itself is to
 * set badges from Badges, choose the glowing footer tab, count the requests behind the busy circle
 * and hold back the account prompt during a tutorial. Install has to run before `instance` is
 * used.
 */
#include "shell/GUIManager.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/EventsPort.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/text/Translation.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "shell/flow/FrameRate.h"
#include "shell/flow/SceneFlow.h"
#include "shell/flow/Session.h"
#include "shell/hud/BadgePoll.h"
#include "shell/hud/Badges.h"
#include "shell/hud/Balances.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/GUIManagerExtendedHeader.h"
#include "shell/hud/HeaderBar.h"
#include "shell/loading/LoadingScreenController.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "shell/panels/AccountPrompt.h"
#include "shell/panels/NoticeChain.h"
#include "shell/panels/PanelHost.h"
#include "shell/panels/ShellDialogs.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/texts/NotificationOnScreen.h"

namespace velmora {

REGISTER_COMPONENT(GUIManager);

// A repeated call returns the shell that is already there. A failed build throws before `instance`
// is set, so the next call tries again.
GUIManager& GUIManager::Install() {
    if (instance) return *instance;
    // Built inactive and made active last, so that by the time it wakes it is kept across scenes
    // and `instance` points to it.
    Node* shell = Templates::CreateInactive("Shell/GUIManager", Scenes::Current().Root());
    if (!shell) throw std::runtime_error("the screen shell cannot be built");
    Scenes::Current().KeepAcrossScenes(*shell);
    instance = shell->Get<GUIManager>();
    shell->SetActive(true);
    return *instance;
}

void GUIManager::OnCreate() {
    Ports::shell.Bind(this, *this);
    // The header's popularity badge is refreshed through this connection, as
    // UpdateFooterNotifications does not touch it.
    PopularityNotifications::OnPopularityNotificationHandlers.ConnectBuiltIn(
        this, &GUIManager::UpdateFashionPointsNotification);
    // Both names start as the active scene, so until the first change the previous scene equals
    // the current one.
    currentScene = previousScene = Scenes::Current().ActiveName();
}

// Scenes

void GUIManager::TransitionToNextScene(const std::string& scene, bool async) {
    sceneFlow->Leave(scene, async);
}

void GUIManager::TransitionToThisScene() {
    sceneFlow->Show();
}

void GUIManager::BackButtonClicked() {
    sceneFlow->GoBack();
}

// Either loading screen counts as a cover, even when sceneFlow itself reports none.
bool GUIManager::IsCovered() const {
    return sceneFlow->IsCovered() || FindAnywhere<SceneLoadingScreen>() || FindAnywhere<LoadingScreenController>();
}

void GUIManager::OnHomeClick() {
    sceneFlow->GoHome();
}

void GUIManager::OnCityClick() {
    sceneFlow->GoToCity();
}

// Frame rate and the busy circle

void GUIManager::SetPerformance(Performance type, float timeout) {
    frameRate->Set(type, timeout);
}

Performance GUIManager::GetPerformance() const {
    return frameRate->Current();
}

// The count is replaced, not added to: after a call with 3 and one finished request 2 are left,
// and a further call with 1 leaves 1, so the next finished request hides the circle.
void GUIManager::ShowLoadingIndicator(int requestCount) {
    loadingIndicatorRequestsCount = requestCount;
    loadingCircle->SetActive(true);
}

void GUIManager::LoadingIndicatorRequestDone() {
    // With a count of 2 the first call leaves 1 and the second reaches 0 and hides the circle. A
    // surplus call goes to -1, which also clears, and the reset to 0 keeps it from shortening the
    // next count.
    if (--loadingIndicatorRequestsCount < 1) LoadingIndicatorClear();
}

void GUIManager::LoadingIndicatorClear() {
    loadingIndicatorRequestsCount = 0;
    loadingCircle->SetActive(false);
}

// Balances

void GUIManager::PopulateHud(HudCounters counters) {
    balances->PopulateHud(counters);
}

void GUIManager::UpdatePlayerResources(Action onUpdateAction) {
    balances->UpdatePlayerResources(std::move(onUpdateAction));
}

void GUIManager::UpdateAllStats() {
    balances->UpdateAllStats();
}

// The check by currency name and the inline ones for dollars, emeralds and diamonds all end here,
// so a change in this method reaches them too. Arena energy has a check of its own.
bool GUIManager::ValidateSpending(const Price& price) {
    return balances->ValidateSpending(price);
}

bool GUIManager::ValidateSpendingCurrency(const std::string& currency, int amount) {
    return ValidateSpending({ParseResource(currency), amount});
}

bool GUIManager::ValidateSpendingArenaEnergy(int amount) {
    return balances->ValidateSpendingArenaEnergy(amount);
}

void GUIManager::ShowNotEnoughtDollars(int missingDollars) {
    balances->ShowNotEnoughtDollars(missingDollars);
}

void GUIManager::ShowNotEnoughtDiamonds(int missingDiamonds) {
    balances->ShowNotEnoughtDiamonds(missingDiamonds);
}

void GUIManager::ShowNotEnoughEmeralds(int priceDiamonds, Action onPayCallback, Action onCancelCallback,
                                       bool isDontShowAgainEnabled) {
    balances->ShowNotEnoughEmeralds(priceDiamonds, std::move(onPayCallback), std::move(onCancelCallback),
                                    isDontShowAgainEnabled);
}

void GUIManager::ShowNotEnoughArenaEnergy(bool isFreeRefill) {
    balances->ShowNotEnoughArenaEnergy(isFreeRefill);
}

void GUIManager::ShowNotEnoughBeautyPageantEnergy() {
    balances->ShowNotEnoughBeautyPageantEnergy();
}

// Badges

void GUIManager::GetNotificationsFlags() {
    badgePoll->Poll();
}

// Refreshes the home, city, VIP and events badges and those of the extended menu. The chat count,
// the payment promo and the sale hat are not included and need their own calls.
void GUIManager::UpdateFooterNotifications() {
    SetHomeNotifications();
    UpdateFooterCityNotifications();
    UpdateFooterVipNotification();
    UpdateFooterEventsNotification();
    UpdateExtendedMenuNotifications();
}

void GUIManager::SetHomeNotifications() {
    Footer->objHomeNotification->SetActive(Badges::Home());
}

void GUIManager::UpdateFooterCityNotifications() {
    Footer->objCityNotification->SetActive(Badges::City());
}

void GUIManager::UpdateFooterVipNotification() {
    Footer->objVipNotification->SetActive(Badges::Vip());
}

void GUIManager::UpdateFooterEventsNotification() {
    Footer->objEventsNotification->SetActive(Badges::Events());
}

void GUIManager::UpdateExtendedMenuNotifications() {
    Footer->UpdateMenuBadges();
}

void GUIManager::UpdateFashionPointsNotification() {
    Header->objFashionPointsNotification->SetActive(Badges::Popularity());
}

void GUIManager::SetChatNotificationCount(int count) {
    Footer->SetChatCount(count);
}

void GUIManager::SetPaymentPromo() {
    Footer->UpdatePaymentPromo();
}

void GUIManager::SetSalePromo() {
    Footer->FooterSaleHat->SetActive(Badges::Sale());
}

// The pulse is switched off again by OnPopularityClick.
void GUIManager::PulsePopularity() {
    Header->pulsePopularity->SetPulsing(true);
}

// Undoes the glow that OnVipShopClick and OnEventsClick set, then gives the light back to the
// place. In a scene that is neither "Home" nor "City" no tab is lit afterwards.
void GUIManager::DimGlowingButtons() {
    Footer->FooterGlowBtnVip->SetActive(false);
    Footer->FooterGlowBtnEvents->SetActive(false);
    ShowPlaceGlow(true);
}

// With the events or the shop open over it, her home is no longer where she is: two lit tabs would not say which.
void GUIManager::ShowPlaceGlow(bool isShown) {
    // Being in "Home" is not enough: while another player's profile is selected, the home tab
    // stays dark. Both tabs are written on every call, so the one that no longer applies goes out.
    Footer->FooterGlowBtnHome->SetActive(isShown && currentScene == "Home" && StaticData.IsOwnProfileSelected());
    Footer->FooterGlowBtnCity->SetActive(isShown && currentScene == "City");
}

void GUIManager::CloseExtendedFooter() {
    Footer->CloseExtendedFooter();
}

// Dialogs

void GUIManager::ShowErrorPopup(const std::string& description, Action okCallback, const std::string& buttonText,
                                bool onCloseIgnoreAction) {
    shellDialogs->ShowError(description, std::move(okCallback), buttonText, onCloseIgnoreAction);
}

void GUIManager::ShowLoadingPopup(const std::string& description) {
    shellDialogs->ShowLoading(description);
}

void GUIManager::HideLoadingPopup() {
    shellDialogs->HideLoading();
}

void GUIManager::OpenConfirmationPopup(const std::string& description, Action confirmCallback, Action declineCallback) {
    shellDialogs->Confirm(description, std::move(confirmCallback), std::move(declineCallback));
}

Ref<DiamondsConfirmationPopupController> GUIManager::OpenDiamondsConfirmationPopup(int amount, Action confirmCallback,
                                                                                   Action declineCallback,
                                                                                   bool isDontShowAgainEnabled,
                                                                                   const std::string& buttonTypes) {
    return shellDialogs->ConfirmDiamonds(amount, std::move(confirmCallback), std::move(declineCallback),
                                         isDontShowAgainEnabled, buttonTypes);
}

void GUIManager::ShowNotification(const std::string& message, std::optional<Color> colorText,
                                  std::optional<Color> colorOutline) {
    notificationsOnScreen->ShowNotification(message, colorText, colorOutline);
}

Ref<SceneLoadingScreen> GUIManager::ShowSceneLoadingScreen() {
    // It goes with the scene rather than with the panels, which the footer may close while the scene still counts.
    return Templates::Create<SceneLoadingScreen>("Prefabs/Global/SceneLoadingScreen", Scenes::Current().Root());
}

void GUIManager::ShowTutorialPopup(const std::string& guideText, const std::string& btnText, Action onClickEvent) {
    shellDialogs->ShowTutorialPopup(guideText, btnText, std::move(onClickEvent));
}

void GUIManager::ShowTutorialTooltip(const std::string& guideText) {
    shellDialogs->ShowTutorialTooltip(guideText);
}

namespace {

// Set when the prompt is asked for during a tutorial. It is a flag and not a count, so three
// requests in one tutorial still leave a single prompt waiting.
bool isAccountPromptWaiting = false;

} // namespace

void GUIManager::ShowPleaseCreateAccount() {
    // Under a guide its button could not be reached.
    if (Ports::tutorial->IsActive()) {
        isAccountPromptWaiting = true;
        return;
    }
    // Cleared before the popup is shown, so that a later ShowWaitingAccountPrompt does not bring
    // the same prompt up again.
    isAccountPromptWaiting = false;
    ShowTutorialPopup(Translate("tutorial_create_account"), Translate("tutorial_button_create_account"),
                      {this, [this] { panelHost->OpenCreateAccount(false); }});
}

// Takes up a prompt that a tutorial held back. It has no effect unless one is waiting, the shell
// exists and no tutorial is active; while a tutorial still runs the flag is kept, so a later call
// can show the prompt.
void ShowWaitingAccountPrompt() {
    if (isAccountPromptWaiting && GUIManager::instance && !Ports::tutorial->IsActive())
        GUIManager::instance->ShowPleaseCreateAccount();
}

// Panels

PanelController* GUIManager::CurrentOpenedPanel() const {
    return panelHost->Current();
}

void GUIManager::CloseAllPanelOpenPanels() {
    panelHost->CloseAll();
}

void GUIManager::OnPopularityClick() {
    // The pulse has done its work once she clicks, so it stops whichever way the toggle goes.
    Header->pulsePopularity->SetPulsing(false);
    panelHost->Toggle("Prefabs/Panels/Popularity");
}

void GUIManager::OnVipShopClick(int type, DealCategoryType scrollToCategory) {
    // The promo is brought up to date before the shop opens, and also when no shop comes of it.
    SetPaymentPromo();
    const Ref<PanelController> shop = panelHost->OpenVipShop({type, scrollToCategory});
    // Without a shop the tabs keep their light and onPanelOpened is not raised.
    if (!shop) return;
    Footer->FooterGlowBtnVip->SetActive(true);
    ShowPlaceGlow(false);
    // Raised last, so that listeners find the footer already lit for the shop.
    onPanelOpened(shop, type);
}

void GUIManager::OnClickOpenEnergyPanel() {
    panelHost->Open("Prefabs/Panels/Energy");
}

void GUIManager::OpenChristmasCalendarEventPanel() {
    panelHost->Toggle("Prefabs/Events/ChristmasCalendar");
}

void GUIManager::OnEventsClick() {
    // When the toggle returns false, the events tab is not lit here and the place keeps its glow.
    if (!panelHost->Toggle("Prefabs/Panels/Events")) return;
    Footer->FooterGlowBtnEvents->SetActive(true);
    ShowPlaceGlow(false);
}

void GUIManager::OnClickOpenMessages() {
    panelHost->OpenOnce("Prefabs/Panels/Messages");
}

void GUIManager::OnSettingsClick() {
    panelHost->OpenOnce("Prefabs/Panels/Settings");
}

Ref<PanelController> GUIManager::OpenProfileSettings() {
    // Placed in the container directly and not through panelHost, which is why Open has to be
    // called here. A view that was not made gives a null result, so callers must check it.
    const Ref<Node> view = Present("Prefabs/Panels/Settings", panelContainer, SettingsRequest{.atProfile = true});
    const Ref<PanelController> panel = view ? view->Get<PanelController>() : nullptr;
    if (panel) panel->Open();
    return panel;
}

void GUIManager::OpenPlayerConnectionsPanel(int tabIndex, const Json& data) {
    constexpr char kPath[] = "Prefabs/Panels/PlayerConnections";
    // A panel that is already open keeps its tab and its data: asking for tab 2 while tab 0 shows
    // changes nothing.
    if (!panelHost->IsOpen(kPath)) panelHost->Open(kPath, ConnectionsRequest{tabIndex, data});
}

void GUIManager::OnGuidesClick() {
    panelHost->OpenOnce("Prefabs/Panels/Guides");
}

void GUIManager::OpenInventory() {
    panelHost->OpenOnce("Prefabs/Panels/Inventory");
}

void GUIManager::OpenGallery(const std::string& lady_id, const std::string& player_id, bool isSlotPopupOpened,
                             PhotoCallback photoSelectedCallback) {
    panelHost->Open("Prefabs/Panels/Gallery",
                    GalleryRequest{lady_id, player_id, isSlotPopupOpened, std::move(photoSelectedCallback)});
}

void GUIManager::OpenCamera(PhotoCallback photoSelectedCallback) {
    panelHost->Open("Prefabs/Panels/Camera", CameraRequest{std::move(photoSelectedCallback)});
}

void GUIManager::OpenAchievementsWindow() {
    panelHost->Open("Prefabs/Home/AchievementsWindow");
}

void GUIManager::OpenDailyWheel() {
    // Present does not go through panelHost, so the open panels have to be closed here. This must
    // come first, because closing all panels empties the container that the wheel is put into.
    CloseAllPanelOpenPanels();
    Present("Prefabs/Panels/DailyWheel", panelContainer, DailyWheelRequest{});
}

// A request for the daily tasks passes with or without a season. Any other request without a
// season ends silently, so the caller gets no sign that nothing opened.
void GUIManager::OpenFashionSeasons(const FashionSeasonsRequest& request) {
    // Without a running season there is only the day's tab to show.
    if (!request.atDailyTasks && !PlayerData.hasActiveFashionSeason) return;
    panelHost->Open("Prefabs/Panels/FashionSeasons", request);
}

void GUIManager::OpenProfile(const ProfileRequest& request) {
    panelHost->OpenProfile(request);
}

// Just the lady's id and the callback are set, and the other fields of the request keep their
// defaults. OpenProfileByPlayerId does the same with the player's id, so a request made by either
// names its target in one way.
void GUIManager::OpenProfileByLadyId(const std::string& ladyId, Action onSubheaderOptionClick) {
    OpenProfile({.ladyId = ladyId, .onSubheaderOptionClick = std::move(onSubheaderOptionClick)});
}

void GUIManager::OpenProfileByPlayerId(const std::string& playerId, Action onSubheaderOptionClick) {
    OpenProfile({.playerId = playerId, .onSubheaderOptionClick = std::move(onSubheaderOptionClick)});
}

void GUIManager::WriteToLady(const MessagesRequest& request) {
    panelHost->OpenOrHandOver("Prefabs/Panels/Messages", request);
}

void GUIManager::OpenAbuseReport(const AbuseReportRequest& request) {
    // Bypasses panelHost as OpenProfileSettings does, so the panel being reported from is not
    // closed by this call.
    Present("Prefabs/Panels/AbuseReport", panelContainer, request);
}

void GUIManager::OpenSpecialOfferPopup(const std::string& specialOfferId) {
    panelHost->OpenSpecialOffer(specialOfferId);
}

void GUIManager::OnChatClick() {
    session->OpenChat();
}

// Ends in the same session call as OnChatClick, which passes no lady.
void GUIManager::OpenChatWithAnotherLady(const std::string& ladyId, const std::string& ladyName) {
    session->OpenChat(ladyId, ladyName);
}

// Notices, events and the tutorial

void GUIManager::GetInformPopup() {
    noticeChain->RequestNext();
}

void GUIManager::GetInformPopupThen(Action onAnswered) {
    noticeChain->RequestNext(std::move(onAnswered));
}

void GUIManager::GetGiftsPopup(const std::string& action) {
    noticeChain->RequestGifts(action);
}

void GUIManager::ParseAchievementsData(const Json& achievement) {
    noticeChain->Announce(achievement);
}

void GUIManager::ShowFSProgressChest(Vec2 startPosition, int amount) {
    // The chest is asked for before the keys set off towards it. The slider is handed to the
    // animation as a callback and not moved here, so its timing is left to the animation.
    Ports::events->ShowFSProgressChest();
    RewardAnimations::Instance->IncreaseFashionSeasonKeysAnimation(startPosition, amount, LerpType::Lerp,
                                                                   {this, &GUIManager::AnimateFSProgressChestSlider});
}

void GUIManager::AnimateFSProgressChestSlider() {
    Ports::events->AnimateFSProgressChestSlider();
}

void GUIManager::HideFSProgressChest() {
    Ports::events->HideFSProgressChest();
}

void GUIManager::InstantiateBoxEventCollector() {
    Ports::events->InstantiateBoxEventCollector();
}

void GUIManager::CheckForOnLevelUpTutorial() {
    // The tutorial is checked first, so a guide that is already running is not replaced by the one
    // for events.
    if (!Ports::tutorial->IsActive() && Badges::NewEvents()) Ports::tutorial->Start(TutorialMainStep::EventsFirstVisit);
}

// Leaving

void GUIManager::OnLogoutClick() {
    // A guest is not logged out by this click but sent to the account panel, opened with true
    // where the account prompt passes false.
    PlayerData.isGuest ? panelHost->OpenCreateAccount(true) : Logout();
}

// Skips the guest check of OnLogoutClick, so a caller that wants the offer of an account must go
// through that method.
void GUIManager::Logout() {
    session->Logout();
}

} // namespace velmora
