#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// What the profile's gallery tab holds: a lady's photos and albums. The profile finds it on the template
/// "Prefabs/Profile/Gallery" when there is one, and offers the tab only then.
class ProfileGalleryTab : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Profile/Gallery";

    virtual void Open(const std::string& ladyId, const std::string& playerId) = 0;
    /// Another lady is shown: her photos must be fetched anew.
    virtual void ResetCachedPhotos() = 0;
};

} // namespace velmora
