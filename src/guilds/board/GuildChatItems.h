#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/CellView.h"
#include "guilds/records/GuildChatMessageData.h"
#include "guilds/records/GuildLogData.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A message of the club chat: hers on one side, the others' with name and portrait on the other.
class GuildChatMessageItem : public CellView {
public:
    void Populate(const GuildChatMessageData& record);
    /// The row's height for a message, from its text laid out at the bubble's width.
    float Measure(const GuildChatMessageData& record);

    PIECE(Node, goOwn);
    PIECE(Node, goOther);
    PIECE(Label, txtOwnMessage);
    PIECE(Label, txtOwnTime);
    PIECE(Label, txtMessage);
    PIECE(Label, txtTime);
    PIECE(Label, txtNickname);
    PIECE(PictureView, avatar);
    PROPERTY(float, textWidth, 440);
    /// What a row holds besides its text: name, time, margins.
    PROPERTY(float, extraHeight, 96);
};

/// A line of the club log, or a day's separator.
class GuildChatLogItem : public CellView {
public:
    void Populate(const GuildLogData& record);
    float Measure(const GuildLogData& record);

    PIECE(Node, goLog);
    PIECE(Label, txtLog);
    PIECE(Node, goDate);
    PIECE(Label, txtDate);
    PROPERTY(float, textWidth, 640);
    PROPERTY(float, extraHeight, 24);
    PROPERTY(float, separatorHeight, 72);

private:
    static std::string LineOf(const GuildLogData& record);
};

/// "HH:mm" for a message of today, "dd.MM.yy HH:mm" for an older one.
std::string MessageTime(DateTime time, DateTime localNow);

} // namespace velmora
