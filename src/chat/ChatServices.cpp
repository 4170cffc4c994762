/*
 * Forwards the shell's chat calls to the one ChatController, which Chat() adds under GUIManager's
 * node when it is first needed. Opening the view stores a close and an open action on the
 * controller; the open action runs the personal conversations unless OpenDirectChat replaces it,
 * which it can do only once a view is set.
 */
#include "chat/ChatServices.h"

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatView.h"
#include "core/ports/ChatPort.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

class ChatService : public ChatPort {
public:
    void Connect() override { Chat().Connect(); }
    void CloseChatConnection() override { Chat().CloseChatConnection(); }
    bool IsChatOpened() const override { return ChatController::instance && ChatController::instance->isChatOpened; }

    void OpenChatView() override {
        ChatController& chat = Chat();
        ChatView* created = Templates::Create<ChatView>(ChatView::kTemplate, GUIManager::instance->panelContainer);
        if (!created) return;
        const Ref<ChatView> view = created;
        chat.SetChatView(view.Get());
        chat.isChatOpened = true;
        // Both actions are set before the view opens and the connection wait starts, so neither
        // step finds them missing or left from an earlier view.
        chat.OnCloseChatAction = {view.Get(), [view] { view->CloseChat(); }};
        chat.OnOpenChatAction = {view.Get(), [view] { view->OnConnectOpenPersonalConvos(); }};
        view->Open();
        chat.StartConnectionWait();
    }

    void OpenDirectChat(const std::string& ladyId, const std::string& ladyName) override {
        ChatController& chat = Chat();
        ChatView* view = chat.GetChatView();
        ChatStaticData.directChatLadyId = ladyId;
        ChatStaticData.directChatLadyName = ladyName;
        if (view) chat.OnOpenChatAction = {view, [view] { view->OnConnectOpenDirectChat(); }};
    }

    void CloseChatView() override {
        // Asks for the instance directly, since Chat() would create a controller just to close it.
        if (ChatController::instance && ChatController::instance->OnCloseChatAction)
            ChatController::instance->OnCloseChatAction();
    }

    void OnSceneUnload() override {
        if (ChatController::instance) ChatController::instance->OnSceneUnload();
    }

private:
    static ChatController& Chat() {
        if (!ChatController::instance) GUIManager::instance->node->AddChild("ChatController")->Add<ChatController>();
        // Relies on adding the component having set `instance`.
        return *ChatController::instance;
    }
};

} // namespace

void InstallChatServices() {
    static ChatService service;
    Ports::chat.Bind(GUIManager::instance, service);
}

} // namespace velmora
