/*
 * Sorts an answer by its "status" and puts its "message" before the player; with no message
 * nothing is shown, yet ShowRefusal and ShowFailure still return true.
 */
#include "core/net/Answers.h"

#include "core/ports/ShellPort.h"

namespace velmora {

bool IsAccepted(const Json& answer) {
    return answer.TryGetString("status") == "1";
}

bool IsRefusal(const Json& answer) {
    return answer.TryGetString("status") == "0";
}

void ShowMessage(const Json& answer) {
    const std::string message = answer.TryGetString("message");
    if (!message.empty()) Ports::shell->ShowErrorPopup(message);
}

void NotifyMessage(const Json& answer) {
    const std::string message = answer.TryGetString("message");
    if (!message.empty()) Ports::shell->ShowNotification(message);
}

bool ShowRefusal(const Json& answer) {
    if (IsAccepted(answer)) return false;
    ShowMessage(answer);
    return true;
}

// An object without a "status" passes as a success here, while ShowRefusal would turn it away.
bool ShowFailure(const Json& answer) {
    if (answer.IsObject() && !IsRefusal(answer)) return false;
    ShowMessage(answer);
    return true;
}

} // namespace velmora
