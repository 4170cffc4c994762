#pragma once

#include "chat/model/ChatUserData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

class PictureView;

/// A lady she ignores, or one that a nickname search found.
class ChatUserView : public Component {
public:
    void PopulateMuted(const ChatUserPtr& data);
    void BindData(const ChatUserPtr& data);
    const ChatUserPtr& User() const { return userData; }
    const std::string& Name() const;

    Signal<> onClick;

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Label, txtLadyName);
    OPTIONAL_PIECE(PictureView, rawAvatar);
    ChatUserPtr userData;
};

} // namespace velmora
