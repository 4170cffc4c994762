#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// What the champagne step's data says of the path and of a move.
struct ChampagnePathData {
    /// The word a move is paid with and posted as: "credits" for diamonds, "free" for the emerald move.
    std::string paymentType = "free";
    int price = 0;
    std::vector<std::string> pieces;
    /// The marker's position from 0; the number of pieces once the step is completed.
    int position = 0;

    /// "price_move" (its "amount" read as a whole 32-bit number: a byte would refuse or wrap a price above 255),
    /// "path" and "position" of the step's "data".
    static ChampagnePathData Parse(const Json& data, bool isCompleted);
    /// The pieces of "[a,b,c]", without the empty ones.
    static std::vector<std::string> SplitPath(const std::string& path);
};

} // namespace velmora
