/*
 * Fills a row with a conversation and brings in the other lady's avatar, from the panel's cache or
 * by a web request. Rows are reused while requests are under way, so an answer carries the id of
 * the lady it was asked for and is compared with the lady the row shows on arrival. Taps go to
 * ChatController, and the options button goes to the panel that owns the row.
 */
#include "chat/views/ChatPersonalConvView.h"

#include "base/Strings.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatPersonalConversationsView.h"
#include "chat/views/ChatView.h"
#include "core/net/WebCom.h"

namespace velmora {

REGISTER_COMPONENT(ChatPersonalConvView);

void ChatPersonalConvView::OnCreate() {
    button->onClick.Connect(this, [this] {
        ChatView* view = ChatController::instance->GetChatView();
        if (view && conversationData) ChatController::instance->OnClickOpenPersonalConversation(conversationData);
    });
    optionsButton->onClick.Connect(this, [this] {
        if (personalConvosController) personalConvosController->OpenPersonalConvoOptionsMenu(*this);
    });
}

void ChatPersonalConvView::Populate(const ChatConversationPtr& data, ChatPersonalConversationsView* controller) {
    conversationData = data;
    personalConvosController = controller;
    const ChatUserPtr& lady = data->userData;
    // A conversation may lack its lady, which gives an empty name; the HTML entity for a space is
    // turned into a real one.
    conversationName->SetText(Replace(lady ? lady->name : "", "&nbsp;", " "));
    SetNotificationCount(data->notificationsAmount);
    if (!lady) return;
    // A cached picture is shown at once, with no loading sign and no request.
    if (SpritePtr cached = controller->CachedAvatar(lady->avatarUrl)) {
        rawAvatar->SetSprite(cached);
        goAvatarLoading->SetActive(false);
        return;
    }
    // Takes away the picture of the lady the row showed before, which would otherwise stay until
    // the new one arrives.
    rawAvatar->SetSprite(nullptr);
    goAvatarLoading->SetActive(true);
    // The lady's id goes with the request, so that a row reused meanwhile for another lady keeps its own picture.
    WebCom::instance->TextureRequest(this, lady->avatarUrl,
                                     [this, id = lady->id, url = lady->avatarUrl](const SpritePtr& picture) {
                                         OnAvatarTextureDone(picture, id);
                                         // The picture is kept for later rows only if this row
                                         // still shows the same lady.
                                         if (personalConvosController && conversationData &&
                                             conversationData->userData && conversationData->userData->id == id)
                                             personalConvosController->CacheAvatar(url, picture);
                                     });
}

void ChatPersonalConvView::OnAvatarTextureDone(const SpritePtr& result, const std::string& callbackParam) {
    goAvatarLoading->SetActive(false);
    const bool isStillHers =
        conversationData && conversationData->userData && conversationData->userData->id == callbackParam;
    if (!isStillHers) return;
    // The cache is preferred, since another request for the same address may have filled it
    // meanwhile; otherwise the picture just received is used.
    const SpritePtr cached = personalConvosController
                                 ? personalConvosController->CachedAvatar(conversationData->userData->avatarUrl)
                                 : nullptr;
    rawAvatar->SetSprite(cached ? cached : result);
}

void ChatPersonalConvView::SetNotificationCount(int count) {
    // The badge shows from 1 upwards; at 0 the text is still written but stays hidden with the
    // icon.
    notificationIcon->SetActive(count >= 1);
    notReadMessages->SetText(std::to_string(count));
}

} // namespace velmora
