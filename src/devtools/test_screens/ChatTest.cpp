/*
 * Overwrites the shared server and player data with the test settings on creation, then on each
 * frame moves the messages waiting in the inbox to the top of the console text.
 */
#include "devtools/test_screens/ChatTest.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "engine/text/RichText.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(ChatTest);

void ChatTest::OnStarted() {
    GUIManager::instance->TransitionToThisScene();
}

void ChatTest::OnCreate() {
    const Settings& settings = Platform::Current().settings;
    ServerData.chat_url = settings.testChatUrl;
    PlayerData.playerId = settings.testPlayerId;
    // A setting that is not a number gives the lady -1 instead of stopping the screen.
    PlayerData.lady_id = ParseInt(settings.testLadyId).value_or(-1);
    inbox.emplace();
    Log::Info("The chat is now {}, for player {} with lady {}", ServerData.chat_url, PlayerData.playerId,
              PlayerData.lady_id);
}

void ChatTest::OnFrame() {
    for (const auto& [level, message] : inbox->Take()) {
        // Escaped, so that markup in a message shows as plain text.
        txtConsole->SetText(EscapeMarkup(message) + "\n" + txtConsole->Text());
    }
}

} // namespace velmora
