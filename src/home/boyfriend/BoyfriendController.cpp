#include "home/boyfriend/BoyfriendController.h"

#include "avatar/models/BoyModelController.h"
#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/AnswerReads.h"
#include "core/state/MallEntry.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "notices/rewards/Rewards.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {
namespace {

constexpr Price BoyfriendRenamePrice{Resource::Emeralds, 50};
/// For this many seconds after a load, the panel reopens without another.
constexpr double UpdateInterval = 10;
constexpr float kFadeInSeconds = 0.25f;

WearPtr ParseRewardItem(const Json& record) {
    const auto item = std::make_shared<WearBase>(record, true);
    if (record["color"].HasValue() && !record["color"].Text().empty()) {
        item->selectedColor = {.id = ByteOf(record["color"])};
    } else if (!item->availableColors.empty()) {
        item->selectedColor = item->availableColors.front();
    }
    return item;
}

/// The rewards popup, when the answer brings any.
Ref<Rewards> ShowActionRewards(const Json& answer) {
    std::vector<WearPtr> clothes;
    for (const Json& record : answer["rewards"].Items()) clothes.push_back(ParseRewardItem(record));
    if (clothes.empty() && !answer.Has("bonus_type")) return {};

    const Ref rewards = Rewards::Instance();
    if (answer.Has("bonus_type")) rewards->AddRewards(std::vector{RewardDataPopularity::Parse(answer)});
    rewards->AddRewards(clothes);
    rewards->Show();
    return rewards;
}

void LeaveWithHim(const std::string& scene) {
    StaticData.storeType = StoreType::Boy;
    GUIManager::instance->TransitionToNextScene(scene);
}

} // namespace

REGISTER_COMPONENT(BoyfriendController);

void BoyfriendController::OnCreate() {
    btnHappinessInfo->onClick.Connect(happinesInfo.Get(), &HappinessInfo::Show);
    btnGiftInfo->onClick.Connect(giftInfo.Get(), &GiftInfo::Show);
    boyfriendPanelController->giftLevels->onPressGift.Connect(rewardsInfo.Get(), &RewardsInfo::Show);
    btnComplete->onClick.Connect(this, &BoyfriendController::BreakUpWithBoyfriend);
    btnRename->onClick.Connect(this, [this] { renamePopupController->Show(BoyfriendRenamePrice); });
    renamePopupController->onRename.Connect(this, &BoyfriendController::OnPressRenameBuy);
    ConnectActions();
    ConnectNavigation();
}

void BoyfriendController::ConnectActions() {
    const auto connect = [this](Ref<BoyfriendActionView> view, auto animate) {
        const Action onFinish{this, [this, view, animate] { animate(*bonusTransitions, view->node->WorldPosition()); }};
        view->btnAction->onClick.Connect(
            this, [this, view, onFinish] { BoyfriendActionRequest(view->CurrentData, onFinish); });
    };
    const BoyfriendActions& bar = *lowerActionsPanelController;
    connect(bar.kiss, std::mem_fn(&BonusTransitions::KissAnimation));
    connect(bar.call, std::mem_fn(&BonusTransitions::CallAnimation));
    connect(bar.date, std::mem_fn(&BonusTransitions::DateAnimation));
    connect(bar.gift, [](BonusTransitions& bonus, Vec2) { bonus.GiftAnimation(); });
}

void BoyfriendController::ConnectNavigation() {
    btnBack->onClick.Connect(this, [this] { OnBackButtonSelected(); });
    btnHisSalon->onClick.Connect(this, [] { LeaveWithHim("BeautySalon"); });
    btnHisWardrobe->onClick.Connect(this, [] {
        LeaveWithHim("Wardrobe");
        AnalyticsManager::LogGenericEvent("BoyfriendWardrobe_OpenFrom_Boyfriend");
    });
    btnHisStore->onClick.Connect(this, [] {
        StaticData.streetType = StreetType::Mall;
        MallEntry::isCollection = false;
        LeaveWithHim("MallStore");
    });
}

void BoyfriendController::Populate() {
    canvasAlpha->SetAlpha(0);
    if (lastUpdate && SecondsSinceStart() - *lastUpdate < UpdateInterval) return ShowCanvas();
    WebCom::instance->Request(this, "boyfriend/get/my", {}, &BoyfriendController::OnGetBoyfriendDataDone,
                              {.busy = true});
}

void BoyfriendController::GetBoyfriendData() {
    WebCom::instance->Request(this, "boyfriend/get/my", {}, &BoyfriendController::OnGetBoyfriendDataDone);
}

void BoyfriendController::OnGetBoyfriendDataDone(const Json& answer) {
    if (!answer.Has("name")) {
        PlayerData.hasBoyfriend = false;
        return GUIManager::instance->TransitionToNextScene("Home");
    }
    currentBoyfriend = BoyfriendData::Parse(answer);
    currentActions = ParseBoyfriendActions(answer["actions"]);
    UpdateCurrentInfoPanel();
    lowerActionsPanelController->SetActive(true);
    lowerActionsPanelController->SetActions(currentActions);
    lastUpdate = SecondsSinceStart();
    // The bar takes the new actions even while the panel is closed: it reopens without a load within the interval,
    // and would otherwise offer the prices and cool-downs of the load before.
    if (IsLive()) ShowCanvas();
    if (answer["rewards"].IsObject()) rewardsInfo->currentRewardData = BoyfriendRewardData::Parse(answer["rewards"]);
}

void BoyfriendController::UpdateCurrentInfoPanel() {
    Translation::SetText(txtName, currentBoyfriend.Name);
    happinessMeter->ShowHappiness(currentBoyfriend);
    happinesInfo->SetBoyfriendInfo(currentBoyfriend, currentActions);
    // Set for a fiancé too (he is never complete), so that no overlay of a boyfriend before him stays over his bar.
    lowerActionsPanelController->SetComplete(currentBoyfriend.IsComplete());
    if (currentBoyfriend.IsEngaged()) {
        boyfriendPanelController->Hide();
        fiancePanelController->Show(currentBoyfriend);
    } else {
        fiancePanelController->Hide();
        boyfriendPanelController->Show(currentBoyfriend);
        giftInfo->SetBoyfriendInfo(currentActions);
    }
}

void BoyfriendController::ShowCanvas() {
    if (canvasAlpha->Alpha() != 1) transitions.FadeCanvasGroupIn(canvasAlpha, kFadeInSeconds);
}

void BoyfriendController::BoyfriendActionRequest(const BoyfriendActionData& action, const Action& onFinishAction) {
    if (isLoading || !GUIManager::instance->ValidateSpending(action.GetPrice())) return;
    const auto onAnswer = [this, onFinishAction](const Json& answer) {
        OnBoyfriendActionRequestComplete(answer, onFinishAction);
        GUIManager::instance->GetNotificationsFlags();
    };
    WebCom::instance->Request(this, "boyfriend/action", {{"action", ToLower(action.ActionName)}}, onAnswer,
                              {.holding = isLoading});
}

void BoyfriendController::OnBoyfriendActionRequestComplete(const Json& answer, const Action& onFinishAction) {
    const std::string status = answer["status"].Text();
    // He proposes instead.
    if (status == "3") return ShowEngagementPopup();
    if (status != "1" && status != "2") return ShowMessage(answer);

    GUIManager::instance->UpdatePlayerResources();
    GetBoyfriendData();
    // The hearts fly above the panels: those of an earlier action end, and these wait for the rewards to go.
    if (const Ref<Rewards> rewards = ShowActionRewards(answer)) {
        bonusTransitions->Stop();
        rewards->onHidden.ConnectOnce(this, [onFinishAction] { onFinishAction(); });
    } else {
        onFinishAction();
    }
}

void BoyfriendController::ShowEngagementPopup() {
    // The hearts of an earlier action fly above the panels, and would cover his words.
    bonusTransitions->Stop();
    if (!engagementController) {
        engagementController = Templates::Create<EngagementController>("Prefabs/Home/EngagementPopup", node);
        engagementController->OnEngagementClosed = {this, &BoyfriendController::GetBoyfriendData};
        engagementController->OnEngagementCanceled = {this, &BoyfriendController::BreakUpWithBoyfriend};
    }
    engagementController->Show();
}

void BoyfriendController::BreakUpWithBoyfriend() {
    // A second tap while he is leaving would be refused, and its message would cover the way to the club.
    if (isLoading) return;
    const auto onAnswer = [](const Json& answer) {
        if (ShowRefusal(answer)) return;
        PlayerData.hasBoyfriend = false;
        BoyModelController::DisposeModel();
        GUIManager::instance->TransitionToNextScene("Clubs");
    };
    WebCom::instance->Request(this, "boyfriend/leave", {}, onAnswer, {.holding = isLoading});
}

void BoyfriendController::OnPressRenameBuy(const std::string& name) {
    // One rename at a time: each one that the server accepts costs her the price again.
    if (!isRenaming)
        PayOrTopUp(BoyfriendRenamePrice, Tests::EveryCurrency, {this, [this, name] { SendRenameRequest(name); }});
}

void BoyfriendController::SendRenameRequest(const std::string& name) {
    if (isRenaming) return;
    WebCom::instance->Request(this, "boyfriend/change/name", {{"name", name}},
                              &BoyfriendController::OnRenameRequestDone, {.holding = isRenaming});
}

void BoyfriendController::OnRenameRequestDone(const Json& answer) {
    if (!IsAccepted(answer)) {
        // Only a refusal has a message for her; any other answer leaves the popup as it is.
        if (IsRefusal(answer)) ShowMessage(answer);
        return;
    }
    currentBoyfriend.Name = PlayerText(answer["newName"]);
    UpdateCurrentInfoPanel();
    renamePopupController->Hide();
    GUIManager::instance->UpdatePlayerResources();
}

} // namespace velmora
