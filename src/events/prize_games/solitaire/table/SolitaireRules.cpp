/*
 * Holds the rules for which card fits onto which, and for the pile picture of a count. Card names
 * are cut to a rank, ranks become strengths, and strengths are compared.
 */
#include "events/prize_games/solitaire/table/SolitaireRules.h"

#include <map>

namespace velmora::SolitaireRules {
namespace {

constexpr int kAce = 14;
constexpr int kTwo = 2;

} // namespace

// A name without a dash is its own rank.
std::string_view RankOf(std::string_view cardName) {
    const size_t dash = cardName.find('-');
    return dash == std::string_view::npos ? cardName : cardName.substr(dash + 1);
}

std::optional<int> StrengthOf(std::string_view rank) {
    static const std::map<std::string_view, int> strengths = {
        {"2", 2}, {"3", 3},   {"4", 4},  {"5", 5},  {"6", 6},  {"7", 7},    {"8", 8},
        {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"A", kAce},
    };
    const auto found = strengths.find(rank);
    return found == strengths.end() ? std::nullopt : std::optional(found->second);
}

// 10 goes onto J, as 10 and 11 differ by 1. Ace and two differ by 12, so that pair is named in
// both orders. A joker in a column has no strength and fits only an open joker.
bool CanItBePutOnGivenCard(std::string_view columnRank, std::string_view openCard) {
    const std::string_view given = RankOf(openCard);
    if (given == "Joker") return true;
    const std::optional<int> column = StrengthOf(columnRank);
    const std::optional<int> open = StrengthOf(given);
    if (!column || !open) return false;
    // The ace lies next to the two as well as the king.
    return std::abs(*column - *open) == 1 || (*open == kAce && *column == kTwo) || (*open == kTwo && *column == kAce);
}

PileImage PileImageFor(int cardsCount) {
    if (cardsCount >= 10) return PileImage::ALot;
    if (cardsCount >= 3) return PileImage::AFew;
    if (cardsCount == 2) return PileImage::ALittle;
    // One card gives None; zero or less gives Empty.
    if (cardsCount == 1) return PileImage::None;
    return PileImage::Empty;
}

} // namespace velmora::SolitaireRules
