/*
 * Turns one record of a party's log into the marked-up line that its cell shows. LogLine puts the
 * time before the words from LogMessage, which picks a translation by the record's type and passes
 * names through MarkedName. PopulateLog writes that line to the label, and Measure goes through
 * PopulateLog too before it asks the label for a height.
 */
#include "party/running/views/PartyScheduleLogItem.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/text/RichText.h"
#include "ui_kit/texts/MarkedName.h"

namespace velmora {
namespace {

using LogType = PartyScheduleLogData::LogType;
using Program = PartyData::PartyProgramType;

// The key is built from the number of the program's enum value, so renumbering the enum would pick
// other texts. A program numbered 3 gives "partycenter_party_program_3_log"; the toast at a
// wedding has "_wedding" added to its key.
std::string ProgramTag(const PartyScheduleLogData& log, const PartyData& party) {
    const std::string tag = "partycenter_party_program_" + std::to_string(static_cast<int>(log.logProgram)) + "_log";
    if (log.logProgram == Program::Toast && party.partyType == PartyData::PartyType::Wedding) return tag + "_wedding";
    return tag;
}

// Marks each name by itself, so the commas between them stay plain: "Ann,Bea" becomes two marked
// names joined by ", ". At the last name `comma` is npos, and the oversized length makes substr
// take all that is left.
std::string WinnersNames(const std::string& names) {
    std::string joined;
    size_t start = 0;
    while (true) {
        const size_t comma = names.find(',', start);
        if (!joined.empty()) joined += ", ";
        joined += MarkedName(names.substr(start, comma - start));
        if (comma == std::string::npos) return joined;
        start = comma + 1;
    }
}

} // namespace

REGISTER_COMPONENT(PartyScheduleLogItem);

std::string PartyScheduleLogItem::LogMessage(const PartyScheduleLogData& log, const PartyData& party) {
    const std::string lady = MarkedName(party.ladyName);
    const std::string fiance = MarkedName(party.fianceName);
    switch (log.logType) {
        case LogType::PartyStart:
            return Translate(party.partyType == PartyData::PartyType::Engagement ? "party_program_engage_welcome"
                                                                                 : "party_program_wedding_welcome",
                             lady, fiance);
        case LogType::ProgramChange:
            if (log.logProgram == Program::Ceremony) return Translate(ProgramTag(log, party), lady, fiance);
            return Translate(ProgramTag(log, party));
        case LogType::GuestToast:
        case LogType::LadyFianceToast:
            // The lady's name is used if the record has one, otherwise the fiance's. The message
            // is escaped, so that markup characters in it show as text.
            return MarkedName(log.ladyName.empty() ? log.fianceName : log.ladyName) + " " + EscapeMarkup(log.message);
        case LogType::CatchBouquet: return Translate("party_schedule_bouquet_caught_log", MarkedName(log.ladyName));
        case LogType::PhotoContestStart:
            return Translate("party_schedule_contest_theme_log", MarkedName(log.photoContestTheme),
                             EscapeMarkup(Utilities::DateAndTime(log.photoContestEndTime)));
        case LogType::PhotoContestWinner:
            return Translate("party_schedule_contest_winners_log", WinnersNames(log.photoContestWinnersNames));
        case LogType::PhotoContestVote: return Translate("wedding_party_log_message_photo_contest_vote");
        case LogType::PhotoContestMissingWinner:
            return Translate("wedding_party_log_message_photo_contest_missing_winner",
                             MarkedName(log.photoContestTheme));
    }
    // A type that matches no case gives no words, and the line then holds only its time.
    return {};
}

std::string PartyScheduleLogItem::LogLine(const PartyScheduleLogData& log, const PartyData& party, bool isRightToLeft) {
    const std::string prefix = Coloured("#757575", "[" + FormatDateTime(log.logTime, "%H:%M") + "]");
    // From the right the time stands on a line of its own above the words; from the left the words follow it at once.
    return prefix + (isRightToLeft ? "\n" : "") + LogMessage(log, party);
}

void PartyScheduleLogItem::PopulateLog(const PartyScheduleLogData& log, const PartyData& party) {
    txtLog->SetText(LogLine(log, party, Translation::isRTL));
}

// Overwrites this cell's label with the measured record, so a cell that is on show must be
// populated again afterwards. A text 40 high with an extraHeight of 24 gives 64.
float PartyScheduleLogItem::Measure(const PartyScheduleLogData& log, const PartyData& party) {
    PopulateLog(log, party);
    return txtLog->PreferredHeight(textWidth) + extraHeight;
}

} // namespace velmora
