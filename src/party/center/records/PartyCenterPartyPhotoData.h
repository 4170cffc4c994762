#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One photo of a party's album.
struct PartyCenterPartyPhotoData {
    std::string photoId;
    std::string name;
    std::string imgUrl;
};

/// Two photos side by side; the last row of an odd album has only the left one.
struct PartyCenterPartyPhotoRow {
    PartyCenterPartyPhotoData leftPhoto;
    std::optional<PartyCenterPartyPhotoData> rightPhoto;

    /// The rows of "party/get/photos", in the answer's order; anything but a list gives none.
    static std::vector<PartyCenterPartyPhotoRow> ParseRows(const Json& answer);
};

} // namespace velmora
