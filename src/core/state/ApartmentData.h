#pragma once

#include <string>

namespace velmora {

/// What the apartment and the screens that lead to it hand to each other.
struct ApartmentState {
    std::string ladyID;     ///< Whose apartment to show.
    std::string ladyName;   ///< Hers, when it is another lady's.
    bool isProfile = false; ///< The visit began at her profile, which the home screen then opens again.
};

inline ApartmentState ApartmentData;

} // namespace velmora
