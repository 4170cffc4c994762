/*
 * Turns one row of a search answer into a record; the name goes through the reader for player
 * text, unlike the other fields.
 */
#include "ui_kit/search/LadyNameSearchData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

LadyNameSearchData LadyNameSearchData::Parse(const Json& data) {
    LadyNameSearchData lady;
    ReadIfPresent(data, "id", lady.ladyId);
    ReadIfPresent(data, "player_id", lady.playerId);
    ReadIfPresent(data, "level", lady.level);
    ReadPlayerTextIfPresent(data, "name", lady.name);
    return lady;
}

} // namespace velmora
