#include "chat/views/ChatKeyboardManager.h"

#include "base/Log.h"
#include "engine/input/TextEntry.h"

namespace velmora {

REGISTER_COMPONENT(ChatKeyboardManager);

float ChatKeyboardManager::KeyboardAreaTop() {
    // Text is typed on the desktop's own keyboard, which covers nothing of the window.
    return 0;
}

void ChatKeyboardManager::OnFrame() {
    const float top = KeyboardAreaTop();
    const bool isActive = TextEntry::IsActive();
    if (toldTop == top && toldActive == isActive) return;
    toldTop = top;
    toldActive = isActive;
    Log::Info("Chat keyboard {}, its area from {} px", isActive ? "up" : "down", top);
}

} // namespace velmora
