/*
 * Switches the scene between a wheel and a block puzzle stage according to the server's last zone
 * answer. OnCreate ties the board, the popups and the buttons together; OnStarted then hands over
 * to the frame, whose callback asks for the zone and the prices. Loading and leaving a zone both
 * end in OnZoneAnswer, which picks the half to show. The board holds a pointer to this scene's tap
 * guard, so the two share one state.
 */
#include "events/puzzles/blocks3/Blocks3.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr char kRoute[] = "event/blocks3/";

const std::map<std::string, ResourceLevelAndLives> kPriceKeys = {{"bomb", ResourceLevelAndLives::Bomb},
                                                                 {"color-bomb", ResourceLevelAndLives::ColorBomb},
                                                                 {"hammer", ResourceLevelAndLives::Hammer},
                                                                 {"triesPackagePrice", ResourceLevelAndLives::Tries}};

} // namespace

REGISTER_COMPONENT(Blocks3);

void Blocks3::OnCreate() {
    instance = this;
    // The id is static: when Adopt gives nothing, the value left from before stays.
    eventId = frame.Adopt(eventType).value_or(eventId);
    board->isButtonClicked = &isButtonClicked;
    board->drawer = rewardsDrawer;
    board->SetRewardContainer(rewardsDrawer->rewardRequiredParent);
    board->onBuy = {this, &Blocks3::OpenBuyPopup};
    board->onTapAnswered = {this, &Blocks3::OnTapAnswered};
    board->onBoardLost = {this, &Blocks3::LoadZone};
    board->onRewardClick = {this, &Blocks3::OnClickRewardThumb};
    // Payment comes first and Buy runs from its callback. The inner lambda copies the package,
    // because the reference it came by may be gone by then.
    buyPopup->onBuy = {this, [this](ResourceLevelAndLives resource, const EventBlocks3Price& package) {
                           spendingPrompt.Pay(package.AsPrice(), Tests::Gems,
                                              {this, [=, this] { Buy(resource, package); }});
                       }};
    wheelPopup->onEndSpin = {this, &Blocks3::LoadZone};
    wheelPopup->reviewPopup = reviewPopup;
    rewardPopup->onZoneRewardsShown = {this, [this] { endOfLevelPopup->Show(); }};
    btnEndOfLevelOk->onClick.Connect(this, [this] { endOfLevelPopup->Hide({this, &Blocks3::OnClickReloadData}); });
    btnExitZone->onClick.Connect(this, &Blocks3::OnExitZoneClick);
    frame.LeaveInsideOnBack([this] { return btnExitZone->node->IsActiveInTree(); }, {this, &Blocks3::OnExitZoneClick});
    btnReload->onClick.Connect(this, &Blocks3::OnClickReloadData);
}

void Blocks3::OnStarted() {
    frame.Start({.art = art,
                 .countedAnswers = 0,
                 .requestAfterArt = true,
                 .cover = EventGameFrame::Cover::FadesAfterArt,
                 .onArtArrived = {this, [this] { isButtonClicked.Release(); }}},
                {this, [this] {
                     LoadZone();
                     WebCom::instance->Request(this, std::string(kRoute) + "get/prices", {}, &Blocks3::OnPricesAnswer);
                 }});
}

void Blocks3::OnDetach() {
    // Another scene object may have put itself here already, and then its entry must stay.
    if (instance == this) instance = {};
}

// The zone

void Blocks3::LoadZone() {
    // Holds the guard but does not test it: the end of a spin and a lost board load the zone
    // regardless, while the reload button tests it first.
    WebCom::instance->Request(this, std::string(kRoute) + "get/active/zone", {}, &Blocks3::OnLoadedZone,
                              {.holding = isButtonClicked});
}

void Blocks3::OnLoadedZone(const Json& answer) {
    if (frame.TakeVitalAnswer(answer)) OnZoneAnswer(answer);
}

void Blocks3::OnClickReloadData() {
    if (isButtonClicked) return;
    LoadZone();
}

void Blocks3::OnZoneAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return NotifyMessage(answer);
    // An answer without the key reads as "false" too, so it leads to the wheel.
    if (EqualsIgnoringCase(answer.TryGetString("activeZoneId", "false"), "false")) {
        wheelPopup->SetShown(true);
        stage->SetActive(false);
        // Without "zones" the wheel appears with what it last held.
        if (answer.Has("zones")) wheelPopup->PopulateData(answer);
        return;
    }
    wheelPopup->SetShown(false);
    stage->SetActive(true);
    // Turned back while hidden, so that the next showing does not start from the last zone's
    // sector.
    wheelPopup->ResetRotation();
    board->ShowZone(answer);
}

void Blocks3::OnExitZoneClick() {
    GUIManager::instance->OpenConfirmationPopup(
        Translate("event_blocks3_confirm_exit_zone"),
        {this,
         [this] { WebCom::instance->Request(this, std::string(kRoute) + "exit/zone", {}, &Blocks3::OnZoneAnswer); }});
}

void Blocks3::OnClickRewardThumb(const Ref<EventItemThumbView>& thumb) {
    if (thumb) reviewPopup->Show(*thumb);
}

// Buying

void Blocks3::OnPricesAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    buyPopup->data = PuzzlePricesAnswer::Read(answer, kPriceKeys, true);
}

void Blocks3::OpenBuyPopup(ResourceLevelAndLives resource) {
    // Before the prices have come there is nothing to choose from.
    buyPopup->Open(resource);
}

void Blocks3::Buy(ResourceLevelAndLives resource, EventBlocks3Price package) {
    // Tested here because a request may have started while the payment was being confirmed.
    if (isButtonClicked) return;
    board->BuyPackage(resource, package.amount, {this, [this] { buyPopup->Hide(); }});
}

// Rewards

void Blocks3::OnTapAnswered(const Json& answer, std::deque<Ref<EventItemThumbView>> won) {
    // Won rewards go first: with rewards and "completed" at "1", the end popup waits for
    // onZoneRewardsShown. Without rewards it opens at once.
    const bool isCompleted = answer.TryGetString("completed") == "1";
    if (!won.empty()) {
        rewardPopup->Open(std::move(won), isCompleted, false);
        return GUIManager::instance->UpdatePlayerResources();
    }
    if (isCompleted) endOfLevelPopup->Show();
}

} // namespace velmora
