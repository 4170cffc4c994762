/*
 * Runs a panel with a chat tab and a log tab. Chat messages come from the answer to GetGuildChat
 * or live through AddMessage; both ways lead through Receive, which queues unknown ids, and
 * ShowPendingMessages, which measures the queue and moves it into the list. Log lines are copied
 * from the hub by RefreshLogs, so PopulateGuildData must bind the hub before logs or the badge can
 * show. Closing keeps the lists and lastMessageId, from which the next request continues.
 */
#include "guilds/board/GuildChatController.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuildChatController);

void GuildChatController::OnCreate() {
    btnChatTab->onClick.Connect(this, &GuildChatController::OnChatTabClick);
    btnLogsTab->onClick.Connect(this, &GuildChatController::OnLogsTabClick);
    btnSend->onClick.Connect(this, &GuildChatController::SendNewChatMessage);
    inputMessage->onSubmit.Connect(this, [this](const std::string&) { SendNewChatMessage(); });
    chatRows.Initiate<GuildChatMessageItem>(&*chatList);
    logRows.Initiate<GuildChatLogItem>(&*logList);
}

void GuildChatController::PopulateGuildData(GuildsController& hub) {
    guildsController = &hub;
    // The count can have been reported before a hub was bound, so the stored one is shown now.
    UpdateNewChatMessagesText(clubRoomUnread);
}

void GuildChatController::ShowTab(bool isChat) {
    goChat->SetActive(isChat);
    goLogs->SetActive(!isChat);
    goChatTabMark->SetActive(isChat);
    goLogsTabMark->SetActive(!isChat);
}

void GuildChatController::OpenGuildChat() {
    txtHeading->SetTextTag("guilds_chat_tab_chat");
    Open();
    // Must be set before messages arrive, since ShowPendingMessages leaves them queued while the
    // chat is not open.
    isChatOpened = true;
    ShowTab(true);
    GetGuildChat();
}

void GuildChatController::OpenLogsPanel() {
    txtHeading->SetTextTag("guilds_clublog_title");
    Open();
    isLogOpened = true;
    RefreshLogs();
    ShowTab(false);
}

void GuildChatController::OnChatTabClick() {
    // Tapping the tab while the chat is already open sends no second request.
    if (!isChatOpened) {
        isChatOpened = true;
        GetGuildChat();
    }
    isLogOpened = false;
    txtHeading->SetTextTag("guilds_chat_tab_chat");
    ShowTab(true);
}

void GuildChatController::OnLogsTabClick() {
    // From here on live messages are dropped, not queued. Returning to the chat tab finds this
    // flag false and asks the server again.
    isChatOpened = false;
    isLogOpened = true;
    txtHeading->SetTextTag("guilds_clublog_title");
    RefreshLogs();
    ShowTab(false);
}

void GuildChatController::GetGuildChat() {
    goLoading->SetActive(true);
    // The answer hangs on its own lifetime, not the panel's, so that Close can cut it off while
    // the panel object lives on.
    WebCom::instance->Request(&chatAnswers, "guilds/get/chat", {{"last_id", lastMessageId}},
                              [this](const Json& answer) { OnChatAnswer(answer); },
                              {.onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void GuildChatController::OnChatAnswer(const Json& answer) {
    if (answer.IsObject()) {
        for (const auto& [key, record] : answer.Members()) {
            if (record.IsObject() && record.Has("id")) Receive(GuildChatMessageData::Parse(record));
        }
    }
    // Reached for an answer without messages too, so an empty chat also counts as loaded.
    chatLoaded = true;
    ShowPendingMessages();
}

// Both lists are searched, because a message waits in newMessagesList until it is shown.
bool GuildChatController::IsKnown(const std::string& id) const {
    const auto has = [&](const std::vector<GuildChatMessageData>& list) {
        return std::ranges::any_of(list, [&](const GuildChatMessageData& each) { return each.id == id; });
    };
    return has(chatMessages) || has(newMessagesList);
}

void GuildChatController::Receive(GuildChatMessageData message) {
    // Repeated messages update this too. It is sent as "last_id" by the next GetGuildChat.
    lastMessageId = message.id;
    // A live message that came while the list was asked for comes again in the answer.
    if (IsKnown(message.id)) return;
    newMessagesList.push_back(std::move(message));
}

void GuildChatController::AddMessage(const Json& message) {
    if (!isChatOpened || !message.IsObject()) return;
    Receive(GuildChatMessageData::Parse(message));
    ShowPendingMessages();
}

void GuildChatController::ShowPendingMessages() {
    if (!isChatOpened || newMessagesList.empty()) return;
    for (GuildChatMessageData& message : std::exchange(newMessagesList, {})) {
        message.dataCellHeight = measureMessage->Measure(message);
        chatMessages.push_back(std::move(message));
    }
    // Has to be read before the data is assigned. The first fill opens at the end of the list;
    // later ones reload and then glide to the newest row, which is index 11 of 12 messages.
    const bool wasLoaded = !chatRows.data.empty();
    chatRows.data = chatMessages;
    chatRows.ReloadData(wasLoaded ? ListEnd::Start : ListEnd::End);
    chatRows.JumpTo(static_cast<int>(chatMessages.size()) - 1, {.scrollerOffset = 1, .cellOffset = 1, .seconds = 0.3f});
}

void GuildChatController::SendNewChatMessage() {
    if (inputMessage->Text().empty()) return;
    // The text is not added to the list here. It shows once it comes back as a live message or in
    // a chat answer.
    WebCom::instance->Request(this, "guilds/write/chat/message", {{"message", inputMessage->Text()}},
                              [this](const Json&) { inputMessage->SetText(""); },
                              {.onFail = {this, [this] { inputMessage->SetText(""); }}});
}

void GuildChatController::RefreshLogs() {
    if (!guildsController) return;
    const std::vector<GuildLogData>& collected = guildsController->newLogsList;
    if (logs.size() >= collected.size() && logsLoaded) return;
    for (size_t index = logs.size(); index < collected.size(); ++index) {
        GuildLogData line = collected[index];
        line.dataCellHeight = measureLog->Measure(line);
        logs.push_back(std::move(line));
    }
    logRows.data = logs;
    logRows.ReloadData(ListEnd::End);
    if (!logs.empty())
        logRows.JumpTo(static_cast<int>(logs.size()) - 1, {.scrollerOffset = 1, .cellOffset = 1, .seconds = 0.3f});
    logsLoaded = true;
}

void GuildChatController::UpdateNewChatMessagesText(int newMessagesCount) {
    if (!guildsController) return;
    Node& badge = *guildsController->guildChatNotifications;
    badge.SetActive(newMessagesCount >= 1);
    if (Node* count = badge.Find("txtNewMessages"))
        count->Get<Label>()->SetText(Utilities::FormatNumbers(newMessagesCount, true, false));
}

void GuildChatController::SetClubRoomUnread(int count) {
    // A negative count is stored as 0. The value is static, so it is kept while no club house
    // exists.
    clubRoomUnread = std::max(count, 0);
    // A house that is not bound yet takes the count when it binds.
    if (GuildsController::instance)
        GuildsController::instance->guildChatController->UpdateNewChatMessagesText(clubRoomUnread);
}

void GuildChatController::Close() {
    // A second call while the panel is already hiding is ignored.
    if (isHidingInProgress) return;
    isChatOpened = false;
    isLogOpened = false;
    chatAnswers.Renew();
    goLoading->SetActive(false);
    PanelController::Close();
    GUIManager::instance->DimGlowingButtons();
}

} // namespace velmora
