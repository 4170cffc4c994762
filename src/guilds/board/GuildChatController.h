#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "guilds/board/GuildChatItems.h"
#include "ui_kit/lists/MeasuredList.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class GuildsController;

/// The club board: the members' chat, and the club log that the hub collects. Both keep what they showed for as
/// long as the scene lives, so that each opening adds only what is new.
class GuildChatController : public PanelController {
public:
    void OpenGuildChat();
    void OpenLogsPanel();
    void OnChatTabClick();
    void OnLogsTabClick();
    void GetGuildChat();
    void SendNewChatMessage();
    /// A live message of the club's room; taken only while the chat shows.
    void AddMessage(const Json& message);
    /// Shows the hub's log lines that are not shown yet.
    void RefreshLogs();
    /// The hub's chat badge: the unread messages of the club's room in the chat.
    void UpdateNewChatMessagesText(int newMessagesCount);
    /// The chat reports the unread messages of the club's room, whether or not the club house is open.
    static void SetClubRoomUnread(int count);
    static inline int clubRoomUnread = 0;
    void PopulateGuildData(GuildsController& hub);
    void Close() override;
    bool IsBusy() const { return goLoading->IsActive(); }

    Ref<GuildsController> guildsController;
    std::vector<GuildChatMessageData> chatMessages;
    std::vector<GuildChatMessageData> newMessagesList;
    std::vector<GuildLogData> logs;
    std::string lastMessageId = "0";
    bool isChatOpened = false;
    bool isLogOpened = false;
    bool chatLoaded = false;
    bool logsLoaded = false;

    PIECE(Label, txtHeading);
    PIECE(Button, btnChatTab);
    PIECE(Button, btnLogsTab);
    PIECE(Node, goChatTabMark);
    PIECE(Node, goLogsTabMark);
    PIECE(Node, goChat);
    PIECE(Node, goLogs);
    PIECE(Node, goLoading);
    PIECE(InputField, inputMessage);
    PIECE(Button, btnSend);
    PIECE(ListView, chatList);
    PIECE(ListView, logList);
    PIECE(GuildChatMessageItem, measureMessage);
    PIECE(GuildChatLogItem, measureLog);

private:
    void OnCreate() override;
    void OnChatAnswer(const Json& answer);
    void Receive(GuildChatMessageData message);
    void ShowPendingMessages();
    bool IsKnown(const std::string& id) const;
    void ShowTab(bool isChat);

    MeasuredList<GuildChatMessageData> chatRows;
    MeasuredList<GuildLogData> logRows;
    Lifetime chatAnswers;
};

} // namespace velmora
