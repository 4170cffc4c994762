/*
 * Fills a duel report's cell and leads its two buttons to the mailbox's panel. PopulateMessage
 * picks the icon and the reward line by resultStatus, then writes the result text, the rewards and
 * lastly the buttons. The buttons' state drives the layout: their row shows while either of them
 * does, and ExtraHeight reads that row.
 */
#include "social/mailbox/FashionDuelItem.h"

#include "core/text/Translation.h"
#include "social/mailbox/MessageRewards.h"
#include "social/mailbox/MessageTexts.h"
#include "social/mailbox/MessagesController.h"

namespace velmora {

REGISTER_COMPONENT(FashionDuelItem);

namespace {
/// The row of the two buttons and the gap above it.
constexpr float kActionsHeight = 72 + 10;
} // namespace

void FashionDuelItem::OnCreate() {
    btnChallenge->onClick.Connect(this, [this] { Act(&MessagesController::OnChallengeClick); });
    btnPreviewDuel->onClick.Connect(this, [this] { Act(&MessagesController::OnPreviewDuelClick); });
}

bool FashionDuelItem::CanChallenge(const MessageData& data) {
    return data.duelOpponentType == MessageData::OpponentType::Player && !data.ladyId.empty();
}

// The panel's handlers take no argument, so the record is handed over through selectedMessageData,
// which must be set before the call.
void FashionDuelItem::Act(void (MessagesController::*action)()) {
    if (!messagesController) return;
    messagesController->selectedMessageData = messageData;
    (messagesController.Get()->*action)();
}

void FashionDuelItem::ShowActions() {
    btnChallenge->SetActive(CanChallenge(messageData));
    btnPreviewDuel->SetActive(!messageData.duelId.empty());
    goDuelActions->SetActive(btnChallenge->IsActive() || btnPreviewDuel->IsActive());
}

void FashionDuelItem::Populate(const MessageData& data, MessagesController* panel) {
    Bind(data, panel);
    txtPlayerName->SetText(Translate("global_admin_name"));
    PopulateMessage();
}

void FashionDuelItem::PopulateMessage() {
    switch (messageData.resultStatus) {
        case -1:
            ShowResultIcon(lossIconSprite.Get());
            txtRewards->SetText(Translate("messages_duels_reward_lost"));
            break;
        case 0:
            ShowResultIcon(drawIconSprite.Get());
            txtRewards->SetText(Translate("messages_duels_reward_draw"));
            break;
        case 1:
            ShowResultIcon(wonIconSprite.Get());
            txtRewards->SetText(Translate("messages_duels_reward_won"));
            break;
        default: break;
    }
    PopulateResultMessage();
    rewardsLayoutGroup->Show(messageData, false);
    ShowActions();
}

void FashionDuelItem::PopulateResultMessage() {
    const std::string text = DuelResultText(messageData);
    if (!text.empty()) txtMessage->SetText(text);
}

void FashionDuelItem::ShowResultIcon(Node* shown) {
    // The comparison turns the other two icons off in the same pass, so a refilled cell doesn't
    // show two results.
    for (Node* icon : {wonIconSprite.Get(), lossIconSprite.Get(), drawIconSprite.Get()}) icon->SetActive(icon == shown);
}

// Right only once ShowActions has run: 72 + 10 = 82 with the row shown, otherwise 0. MeasureHeight
// fills the cell before it asks.
float FashionDuelItem::ExtraHeight() const {
    return goDuelActions->IsActive() ? kActionsHeight : 0;
}

} // namespace velmora
