/*
 * Fills a row for an ignored or found lady and passes its button's click on through onClick,
 * leaving the action to the code that made the row.
 */
#include "chat/views/ChatUserView.h"

#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(ChatUserView);

void ChatUserView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(); });
}

void ChatUserView::PopulateMuted(const ChatUserPtr& data) {
    userData = data;
    txtLadyName->SetText(data->name);
    if (rawAvatar) rawAvatar->Load(data->avatarUrl);
}

void ChatUserView::BindData(const ChatUserPtr& data) {
    userData = data;
    txtLadyName->SetText(data->name);
}

const std::string& ChatUserView::Name() const {
    // Gives the returned reference something lasting to point to while the row has no data.
    static const std::string none;
    return userData ? userData->name : none;
}

} // namespace velmora
