#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/views/DynamicTexture.h"

namespace velmora {

/// Loads an event's art from the asset host, and puts it on the `DynamicTexture`s below it once all has arrived.
class DynamicTexturesHandler : public Component {
public:
    /// `onOneLoadFinished` runs once for each file, for the last one after `onLoadFinished`. A file that fails counts
    /// as arrived.
    void Load(const std::string& eventId, Action onLoadFinished = {}, Action onOneLoadFinished = {});

    /// A file that several images show counts once.
    int GetNumOfImagesToLoad() const { return static_cast<int>(Files().size()); }
    std::string CurrentEventTexturesPath() const;

    /// What has arrived, by file name.
    std::map<std::string, SpritePtr> cachedTextures;

private:
    /// The first image that asks for each file.
    std::vector<DynamicTexture*> Files() const;
    void ShowAll();

    std::string currentEventId;
    int expectedImagesToLoadCount = 0;
    Lifetime downloads;
};

} // namespace velmora
