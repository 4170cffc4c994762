#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/CellView.h"
#include "party/running/records/PartyScheduleLogData.h"

namespace velmora {

/// One line of the party's program log: its time, and what happened in the party's own words.
class PartyScheduleLogItem : public CellView {
public:
    void PopulateLog(const PartyScheduleLogData& log, const PartyData& party);
    /// The height of the cell with that line, measured on this cell.
    float Measure(const PartyScheduleLogData& log, const PartyData& party);

    /// What the line says, after its time. Names are coloured, and never read as markup.
    static std::string LogMessage(const PartyScheduleLogData& log, const PartyData& party);
    static std::string LogLine(const PartyScheduleLogData& log, const PartyData& party, bool isRightToLeft);

private:
    PIECE(Label, txtLog);
    PROPERTY(float, textWidth, 600);
    PROPERTY(float, extraHeight, 24);
};

} // namespace velmora
