/*
 * Turns the server's answer for the champagne path into price, pieces and position.
 */
#include "party/planning/games/champagne/ChampagnePath.h"

#include "base/Strings.h"

namespace velmora {

std::vector<std::string> ChampagnePathData::SplitPath(const std::string& path) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added comma closes the last piece; empty pieces are dropped, so "[a,b],[c]" gives "a",
    // "b" and "c".
    for (const char c : path + ",") {
        if (c != '[' && c != ']' && c != ',') {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(std::exchange(piece, {}));
        }
    }
    return pieces;
}

ChampagnePathData ChampagnePathData::Parse(const Json& data, bool isCompleted) {
    ChampagnePathData path;
    const Json& price = data["price_move"];
    path.paymentType = price["currency"].Text() == "3" ? "credits" : "free";
    path.price = price.TryGetInt("amount");
    path.pieces = SplitPath(data["path"].Text());
    // A completed path stands one past its last piece: with 12 pieces the position is 12, whatever
    // the answer says.
    path.position = isCompleted ? static_cast<int>(path.pieces.size()) : data.TryGetInt("position");
    return path;
}

} // namespace velmora
