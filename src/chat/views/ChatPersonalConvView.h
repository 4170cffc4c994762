/*
 * Declares a reusable row that keeps its conversation and the panel it belongs to, so that its
 * buttons and late avatar answers can be matched with what it shows now.
 */
#pragma once

#include "chat/model/ChatPersonalConversationData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

class ChatPersonalConversationsView;

/// A row of her conversations: the other lady, her avatar and the unread count.
class ChatPersonalConvView : public CellView {
public:
    void Populate(const ChatConversationPtr& data, ChatPersonalConversationsView* controller);
    void SetNotificationCount(int count);
    const ChatConversationPtr& Conversation() const { return conversationData; }
    // The node next to which the options menu opens for this row.
    Node* OptionsAnchor() const { return optionsButton->node; }

private:
    void OnCreate() override;
    // callbackParam is the id of the lady the picture was requested for, not necessarily the one
    // now shown.
    void OnAvatarTextureDone(const SpritePtr& result, const std::string& callbackParam);

    PIECE(Button, button);
    PIECE(Label, conversationName);
    PIECE(Image, rawAvatar);
    PIECE(Node, goAvatarLoading);
    PIECE(Button, optionsButton);
    PIECE(Node, notificationIcon);
    PIECE(Label, notReadMessages);
    ChatConversationPtr conversationData;
    Ref<ChatPersonalConversationsView> personalConvosController;
};

} // namespace velmora
