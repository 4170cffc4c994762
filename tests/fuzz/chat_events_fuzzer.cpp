// Whatever the chat server sends, in any order, with the window shut or open on any of its pages, the chat reads it
// without harm. Each line is an event and its payload ("Room.Joined {...}"); "open" and "close" stand for the player
// opening and closing the window. tests/fuzz/chat_events holds seeds.

#include "chat/ChatServices.h"
#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "core/ports/ChatPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "fuzz/FuzzScene.h"

namespace velmora {
namespace {

class ChatEvents : public FuzzScene {
public:
    ChatEvents() {
        ChatStaticData = {};
        PlayerData.lady_id = 7;
        ServerData.chat_url = "http://chat.test";
        StaticData.chatAuthData = Json::Parse(R"({"key":"k"})");
        InstallChatServices();
        chat = Root()->AddChild("chat")->Add<ChatController>();
        ChatController::instance = chat;
        chat->Connect();
        Socket();
    }

    ~ChatEvents() override { ChatController::instance = nullptr; }

    void Play(const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            if (line.name == "open") {
                if (!chat->GetChatView()) Ports::chat->OpenChatView();
            } else if (line.name == "close") {
                Ports::chat->CloseChatView();
            } else {
                Socket().Push(Pick(line.name, ChatController::ServerEvents()), line.payload);
            }
            Step();
            Socket().emitted.clear();
        }
        RunFor(1);
    }

private:
    /// Opening the window may connect anew: the server then speaks on the new connection, once it is open.
    FakeSocket& Socket() {
        FakeSocket& current = *platform.fakeSockets.created.back();
        if (current.isWanted && !current.IsOpen()) current.Accept();
        return current;
    }

    ChatController* chat = nullptr;
};

} // namespace
} // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmora;
    ChatEvents().Play(FuzzScene::Lines(data, size));
    return 0;
}
