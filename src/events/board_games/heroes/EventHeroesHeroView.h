#pragma once

#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A hero on the road, with her avatar from the event's pictures. A tap asks who she is.
class EventHeroesHeroView : public Component {
public:
    /// The event's picture of a hero: "hero-avatar-N.png" or "hero-outfit-N.png".
    static std::string PicturePath(const std::string& eventId, std::string_view kind, int heroIndex);

    void PopulateData(int index);

    int heroIndex = 0;

private:
    void OnCreate() override;

    PIECE(PictureView, thumbRawImage);
};

} // namespace velmora
