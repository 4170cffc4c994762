#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One lady's entry in a party's photo contest. The list and the vote that changes it share one record.
struct PartyPhotoContestPhoto {
    std::string ladyid;
    std::string playerId;
    std::string ladyName;
    int ladyLevel = 0;
    std::string photoUrl; ///< Empty when she has none.
    int votesCount = 0;
    bool canVote = false;

    static PartyPhotoContestPhoto Parse(const Json& item);
};

using ContestPhotoRef = std::shared_ptr<PartyPhotoContestPhoto>;

/// One answer of the contest's pages or of its search.
struct PartyPhotoContestPage {
    std::vector<ContestPhotoRef> photos;
    /// Whether the answer said so; it keeps what was known when it did not.
    std::optional<bool> isLastPage;
    /// False when the answer had no "photos" object or no items: the list stays as it was.
    bool isRead = false;

    static PartyPhotoContestPage Parse(const Json& answer);
};

} // namespace velmora
