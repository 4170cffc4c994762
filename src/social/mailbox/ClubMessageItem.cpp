/*
 * Fills a club message's cell and splits a long text over several labels. Populate binds the
 * record and loads the avatar before PopulateMessage, while measuring goes straight to
 * PopulateMessage. That method also settles whether the badge shows, which OpenLadyProfile reads
 * later to ignore a press on a notice's avatar. ExtraHeight counts the labels that PopulateMessage
 * made, so it has to run after it.
 */
#include "social/mailbox/ClubMessageItem.h"

#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "social/mailbox/MessageRewards.h"
#include "social/mailbox/MessageTexts.h"
#include "social/mailbox/MessagesController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(ClubMessageItem);

void ClubMessageItem::OnCreate() {
    btnOptions->onClick.Connect(this, [this] {
        if (messagesController) messagesController->OnOptionsMenuClick(messageData, btnOptions->node);
    });
    btnAvatar->onClick.Connect(this, &ClubMessageItem::OpenLadyProfile);
}

void ClubMessageItem::Populate(const MessageData& data, MessagesController* panel) {
    Bind(data, panel);
    avatarHandler->Load(data.avatar);
    PopulateMessage();
}

void ClubMessageItem::DummyPopulate(const MessageData& data) {
    messageData = data;
    PopulateMessage();
}

void ClubMessageItem::PopulateMessage() {
    rewardsParent->Hide();
    shouldShowAdminBadge = IsClubNotice(messageData);
    // The copies of the previous fill go first; without this a cell filled twice would show pieces
    // of both texts.
    for (const Ref<Node>& piece : goMessageSubstrings) {
        if (piece) piece->Destroy();
    }
    goMessageSubstrings.clear();
    if (messageData.IsSubType(MessageData::MessageSubType::ClubFashionShowParticipation)) {
        rewardsParent->Show(messageData, false);
    }
    txtPlayerName->SetText(ClubSenderLine(messageData));
    const std::vector<std::string> pieces = MessageToSubstrings(ClubMessageText(messageData), MaxSubstringLength);
    txtMessage->SetText(pieces.front());
    // The first piece is already in txtMessage: three pieces make two copies, whose heights
    // ExtraHeight adds to the one that MeasureHeight takes from txtMessage itself.
    for (size_t index = 1; index < pieces.size(); ++index) {
        Label* copy = Utilities::AddChild(txtMessage->node->Parent(), txtMessage);
        copy->SetText(pieces[index]);
        goMessageSubstrings.push_back(copy->node);
    }
    goAdminBadge->SetActive(shouldShowAdminBadge);
    goAdminBackground->SetActive(shouldShowAdminBadge);
}

float ClubMessageItem::ExtraHeight() const {
    float extra = 0;
    for (const Ref<Node>& piece : goMessageSubstrings) extra += piece->Get<Label>()->PreferredHeight();
    if (messageData.IsSubType(MessageData::MessageSubType::ClubFashionShowParticipation))
        extra += fashionShowExtraHeight;
    return extra;
}

void ClubMessageItem::OpenLadyProfile() {
    if (shouldShowAdminBadge || messageData.playerId.empty()) return;
    GUIManager::instance->OpenProfileByPlayerId(messageData.playerId);
}

} // namespace velmora
