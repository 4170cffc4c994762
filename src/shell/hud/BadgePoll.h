#pragma once

#include "base/Json.h"
#include "shell/flow/Session.h"

namespace velmora {

/// Asks the server every half minute which badges are due, and keeps the chat's credentials fresh on the way.
class BadgePoll : public Component {
public:
    void Poll();

private:
    void OnFixedStep() override;
    void OnFlags(const Json& answer);
    void RenewChatCredentials();

    PIECE(Session, session);
    double lastTimeNotificationsUpdated = 0;
};

} // namespace velmora
