/*
 * Fills a mailbox cell with a notice from the game and the rewards that go with it. Populate binds
 * the data, then PopulateMessage hides every reward block and shows at most one, picked by
 * NotificationRewardPart. ExtraHeight afterwards adds up whatever is visible, so it is right only
 * once the cell has been populated.
 */
#include "social/mailbox/NotificationMessageItem.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "social/mailbox/MessageRewards.h"
#include "social/mailbox/MessageTexts.h"
#include "social/mailbox/MessagesController.h"
#include "ui_kit/thumbs/ItemThumbView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(NotificationMessageItem);

namespace {
// The second row appears from the sixth picture on.
constexpr size_t kThumbsInARow = 5;
}

void NotificationMessageItem::OnCreate() {
    button->onClick.Connect(this, &NotificationMessageItem::OnNotificationMessageClick);
    btnOptions->onClick.Connect(this, [this] {
        if (messagesController) messagesController->OnOptionsMenuClick(messageData, btnOptions->node);
    });
}

void NotificationMessageItem::Populate(const MessageData& data, MessagesController* panel) {
    // Bind comes first because PopulateMessage takes no argument and reads messageData.
    Bind(data, panel);
    txtPlayerName->SetText(Translate("global_admin_name"));
    PopulateMessage();
    avatarHandler->Load(data.avatar);
}

bool NotificationMessageItem::OpensLink() const {
    using SubType = MessageData::MessageSubType;
    return messageData.IsSubType(SubType::NotificationDiceNFTWon) ||
           messageData.IsSubType(SubType::NotificationDiceNFTNotWon);
}

void NotificationMessageItem::PopulateMessage() {
    // Cells are reused for other messages, so blocks left from the previous one must be hidden
    // before the new part is chosen.
    rewardsParent->Hide();
    goRewardThumbsGroup->SetActive(false);
    goSpecialReward->SetActive(false);
    switch (NotificationRewardPart(messageData)) {
        case RewardPart::Amounts: rewardsParent->Show(messageData, true); break;
        case RewardPart::ItemPictures: UpdateRewardThumbs(); break;
        case RewardPart::SpecialPicture: UpdateSpecialRewardImage(); break;
        case RewardPart::None: break;
    }
    txtMessage->SetText(NotificationText(messageData));
}

void NotificationMessageItem::UpdateRewardThumbs() {
    goRewardThumbsRowTwo->SetActive(false);
    for (auto& thumb : itemThumbViews) thumb->node->SetActive(false);
    const auto& urls = messageData.thumbUrlsList;
    if (urls.empty()) return;
    goRewardThumbsGroup->SetActive(true);
    goRewardThumbsRowTwo->SetActive(urls.size() > kThumbsInARow);
    // Stops at the shorter of the two lists: with 7 addresses and 10 views, seven thumbs and both
    // rows show; addresses beyond the last view are dropped.
    for (size_t index = 0; index < urls.size() && index < itemThumbViews.size(); ++index) {
        itemThumbViews[index]->node->SetActive(true);
        // A dummy cell still activates its thumbs, so its height comes out the same, but loads no
        // pictures.
        if (!IsDummy) itemThumbViews[index]->Load(urls[index]);
    }
}

void NotificationMessageItem::UpdateSpecialRewardImage() {
    if (messageData.bigImgUrl.empty()) return;
    goSpecialReward->SetActive(true);
    if (!IsDummy) imageSpecialReward->Load(messageData.bigImgUrl);
}

float NotificationMessageItem::ExtraHeight() const {
    float extra = 0;
    if (rewardsParent->node->IsActive()) extra += rewardsParent->node->Height();
    if (goRewardThumbsGroup->IsActive()) {
        // Both rows count as equally high: a group 60 high with seven pictures adds 120.
        extra += goRewardThumbsGroup->Height() * (goRewardThumbsRowTwo->IsActive() ? 2 : 1);
    }
    if (goSpecialReward->IsActive()) extra += goSpecialReward->Height();
    return extra;
}

void NotificationMessageItem::OnNotificationMessageClick() {
    // A press does something only for the two dice notices; on other kinds it is ignored.
    if (OpensLink()) Platform::Current().device.OpenUrl(messageData.ticketUrl);
}

} // namespace velmora
