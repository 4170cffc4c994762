#pragma once

#include <string>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/ports/ShellPort.h"
#include "core/state/records/Places.h"
#include "core/state/records/Price.h"
#include "engine/scene/Component.h"
#include "shell/panels/Receiver.h"

namespace velmora {

class BadgePoll;
class Balances;
class BetweenAlpha;
class DiamondsConfirmationPopupController;
class FooterBar;
class FrameRate;
class GUIManagerExtendedHeader;
class HeaderBar;
class NoticeChain;
class NotificationOnScreen;
class PanelController;
class PanelHost;
class SceneFlow;
class SceneLoadingScreen;
class Session;
class ShellDialogs;

/// The screen shell, which lies over every scene and outlives them: the one front of its collaborators (docs/shell.md).
class GUIManager : public Component, public ShellPort {
public:
    static inline Ref<GUIManager> instance;

    /// Puts the shell above the scene, unless it is there.
    static GUIManager& Install();

    // Scenes

    void TransitionToNextScene(const std::string& scene, bool async = true) override;
    /// Every scene calls this once it can be shown; until then it stays covered.
    void TransitionToThisScene() override;
    void BackButtonClicked();
    bool IsCovered() const override;
    void OnHomeClick();
    void OnCityClick();

    std::string currentScene;
    std::string previousScene;
    /// Is asked in place of a scene change, and lets the player go by clearing itself and asking for the change again.
    /// It is passed over in the tutorial and on the way to "Login".
    Callback<std::string, bool> onExitCurrentSceneAction;
    /// Asked first on Back, after the shell's panels: a scene that has something of its own open, as a drawer, closes
    /// it and sets the flag, and the scene stays.
    Callback<bool*> onBackInScene;
    /// A change to that scene has begun, outside the tutorial: the place to clean up, since it cannot be refused.
    Signal<std::string> onLeavingScene;

    // Frame rate and the busy circle

    void SetPerformance(Performance type, float timeout = 0) override;
    Performance GetPerformance() const;
    void ShowLoadingIndicator(int requestCount = 1) override;
    void LoadingIndicatorRequestDone() override;
    void LoadingIndicatorClear();

    // Balances

    void PopulateHud(HudCounters counters = {}) override;
    void UpdatePlayerResources(Action onUpdateAction = {}) override;
    void UpdateAllStats();
    /// Whether the player can pay; when she cannot, the panel that offers a top-up opens.
    bool ValidateSpending(const Price& price);
    bool ValidateSpendingCurrency(const std::string& currency, int amount) override;
    bool ValidateSpendingDollars(int amount) { return ValidateSpending({Resource::Dollars, amount}); }
    bool ValidateSpendingEmeralds(int amount) { return ValidateSpending({Resource::Emeralds, amount}); }
    bool ValidateSpendingDiamonds(int amount) { return ValidateSpending({Resource::Diamonds, amount}); }
    bool ValidateSpendingArenaEnergy(int amount);
    void ShowNotEnoughtDollars(int missingDollars) override;
    void ShowNotEnoughtDiamonds(int missingDiamonds) override;
    void ShowNotEnoughEmeralds(int priceDiamonds, Action onPayCallback, Action onCancelCallback = {},
                               bool isDontShowAgainEnabled = false) override;
    void ShowNotEnoughArenaEnergy(bool isFreeRefill = false);
    void ShowNotEnoughBeautyPageantEnergy();

    // Badges. A screen that changes the flag behind one calls its update.

    void GetNotificationsFlags();
    void UpdateFooterNotifications();
    void SetHomeNotifications();
    void UpdateFooterCityNotifications();
    void UpdateFooterVipNotification();
    void UpdateFooterEventsNotification();
    void UpdateExtendedMenuNotifications();
    void UpdateFashionPointsNotification();
    void SetChatNotificationCount(int count);
    void SetPaymentPromo();
    void SetSalePromo();
    void PulsePopularity();
    void DimGlowingButtons() override;
    /// The footer lights the one place that she is at: her own home or the city, unless a panel of its own is open.
    void ShowPlaceGlow(bool isShown);
    void CloseExtendedFooter();

    /// The flags have arrived. Its listeners are dropped at every scene change.
    Signal<> OnNotificationsDataUpdate;

    // Dialogs

    void ShowErrorPopup(const std::string& description, Action okCallback = {}, const std::string& buttonText = {},
                        bool onCloseIgnoreAction = false) override;
    void ShowLoadingPopup(const std::string& description);
    void HideLoadingPopup();
    void OpenConfirmationPopup(const std::string& description, Action confirmCallback,
                               Action declineCallback = {}) override;
    /// The caller reads the don't-show-again toggle from the result.
    Ref<DiamondsConfirmationPopupController> OpenDiamondsConfirmationPopup(int amount, Action confirmCallback,
                                                                           Action declineCallback = {},
                                                                           bool isDontShowAgainEnabled = false,
                                                                           const std::string& buttonTypes = "Yes/No");
    void ShowNotification(const std::string& message, std::optional<Color> colorText = {},
                          std::optional<Color> colorOutline = {}) override;
    Ref<SceneLoadingScreen> ShowSceneLoadingScreen();
    void ShowTutorialPopup(const std::string& guideText, const std::string& btnText, Action onClickEvent);
    void ShowTutorialTooltip(const std::string& guideText);
    void ShowPleaseCreateAccount();

    // Panels

    Node* PanelContainer() const override { return panelContainer; }
    /// The panel that the shell opened last, until it begins to close.
    PanelController* CurrentOpenedPanel() const;
    void CloseAllPanelOpenPanels() override;
    void OnPopularityClick();
    void OnVipShopClick(int type = 0, DealCategoryType scrollToCategory = DealCategoryType::Default);
    void OnClickOpenEnergyPanel();
    void OpenChristmasCalendarEventPanel();
    void OnEventsClick();
    void OnClickOpenMessages();
    void OnSettingsClick();
    /// Over whatever panel is open, at the page of her profile. Null when there are no settings.
    Ref<PanelController> OpenProfileSettings();
    void OnPlayerConnectionsClick() { OpenPlayerConnectionsPanel(0); }
    void OpenPlayerConnectionsPanel(int tabIndex, const Json& data = {});
    void OnGuidesClick();
    void OpenInventory();
    void OpenGallery(const std::string& lady_id, const std::string& player_id, bool isSlotPopupOpened = false,
                     PhotoCallback photoSelectedCallback = {});
    void OpenCamera(PhotoCallback photoSelectedCallback = {});
    void OpenAchievementsWindow();
    void OpenDailyWheel();
    void OpenFashionSeasons(const FashionSeasonsRequest& request);
    /// Over whatever panel is open, in place of the profile that was.
    void OpenProfile(const ProfileRequest& request);
    void OpenProfileByLadyId(const std::string& ladyId, Action onSubheaderOptionClick = {});
    void OpenProfileByPlayerId(const std::string& playerId, Action onSubheaderOptionClick = {});
    void OpenRandomLadyProfile() { OpenProfile({.isRandom = true}); }
    /// Opens the mailbox, which writes to her once it is ready.
    void WriteToLady(const MessagesRequest& request);
    /// Over whatever panel is open.
    void OpenAbuseReport(const AbuseReportRequest& request);
    void OpenSpecialOfferPopup(const std::string& specialOfferId);
    void OnChatClick();
    void OpenChatWithAnotherLady(const std::string& ladyId, const std::string& ladyName);

    Signal<> onCloseAllHudPopups;
    /// The VIP shop has opened, or been sent to that tab.
    Signal<Ref<PanelController>, int> onPanelOpened;
    /// A video of the pull-down header has paid, so other offers of one are out of date.
    Signal<> onHeaderAdRewarded;

    // Notices, events and the tutorial

    void GetInformPopup();
    /// The same, and `onAnswered` once the server has answered, so that a caller can tell that no notice came.
    void GetInformPopupThen(Action onAnswered);
    void GetGiftsPopup(const std::string& action);
    void ParseAchievementsData(const Json& achievement);
    /// `startPosition` is in world units.
    void ShowFSProgressChest(Vec2 startPosition, int amount);
    void AnimateFSProgressChestSlider();
    void HideFSProgressChest();
    void InstantiateBoxEventCollector();
    void CheckForOnLevelUpTutorial();

    // Leaving

    /// A guest is first offered an account.
    void OnLogoutClick();
    void Logout();

    // The layers, lowest first. All lie in the safe area.

    /// The cover, whose node is active for as long as any of it shows.
    PIECE(BetweenAlpha, splashScreen);
    /// Between the bars; emptied whenever all panels close.
    PIECE(Node, panelContainer);
    PIECE(FooterBar, Footer);
    PIECE(GUIManagerExtendedHeader, extendedHeader);
    PIECE(HeaderBar, Header);
    /// Over the bars and across scenes: notices and consents.
    PIECE(Node, goScreenSafeAreaContainer);
    PIECE(Node, tutorialContainer);
    PIECE(Node, loadingCircle);
    /// For what must be answered whatever else shows.
    PIECE(Node, dialogContainer);

private:
    void OnCreate() override;

    PIECE(SceneFlow, sceneFlow);
    PIECE(FrameRate, frameRate);
    PIECE(PanelHost, panelHost);
    PIECE(ShellDialogs, shellDialogs);
    PIECE(NoticeChain, noticeChain);
    PIECE(BadgePoll, badgePoll);
    PIECE(Balances, balances);
    PIECE(Session, session);
    PIECE(NotificationOnScreen, notificationsOnScreen);
    int loadingIndicatorRequestsCount = 0;
};

} // namespace velmora
