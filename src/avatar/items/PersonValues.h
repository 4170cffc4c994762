#pragma once

#include <string>

namespace velmora {

/// What the pictures of an item need to know of whoever wears it. Sizes are "1" (small) or "2".
struct PersonValues {
    std::string eyesNum = "1";
    std::string eyesSize = "1";
    std::string lipsSize = "1";
    std::string breastSize = "2";
    /// The number of the skin tone.
    std::string bodyColor = "1";
};

} // namespace velmora
