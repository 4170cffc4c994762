#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "guilds/records/GuildLogData.h"

namespace velmora {

/// The club log that the hub collects: the server's list, then the live lines of the club's room, with a day
/// separator before the first line of each new day. Live lines that come before the list wait behind it.
class GuildLog {
public:
    /// Removes anchor tags, with any attributes, from log texts and names.
    static constexpr std::string_view LogRegexPattern = R"(<\s*a[^>]*>|<\s*\/s*a>)";

    /// The list answer. True when it added lines, so that the subheader shows the latest.
    bool ReadList(const Json& answer);
    /// A live record of "updateGuildLogs". True when it went into the shown list.
    bool ReadLive(const Json& record);

    /// Appends a server record ("id", "date", "message"), after a day separator when its day is new.
    void AddLog(const Json& record, std::vector<GuildLogData>& list);

    /// The text of a live record, from its tag and values; empty, and logged, for an unknown tag.
    static std::string FormatSocketLogMessage(const Json& record);
    static GuildLogData::TranslationValues ReadValues(const Json& record);
    /// The values that fill the text of the record's tag, in the order of its places; nullopt for an unknown tag.
    static std::optional<std::vector<std::string>> ValuesInOrder(const Json& record);
    static std::string WithoutAnchors(std::string_view text);

    std::vector<GuildLogData> newLogsList;
    /// Formatted live records that came before the list, raw, in arrival order.
    std::vector<Json> newSocketLogsList;
    DateTime logsNewDayDate{std::chrono::sys_days{std::chrono::year{1970} / 1 / 1}};
    bool shouldUpdateSubheader = false;
    bool areLogsInitialized = false;
};

} // namespace velmora
