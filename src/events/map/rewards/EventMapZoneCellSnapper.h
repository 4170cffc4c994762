#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/map/EventMapStageData.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A zone's island in a round frame of its state's colour: in the strip of the zone rewards and the final reward.
class EventMapZoneCellSnapper : public Component {
public:
    /// "/img/mobile/events/{event}/zone-details-0{index}.webp".
    static constexpr char thumbLocation[] = "/img/mobile/events/{0}/zone-details-0{1}.webp";

    void PopulateData(const EventMapStageData& eventZoneData);

    std::string currentZoneId;
    int currentZoneIndex = 0;
    Signal<Ref<EventMapZoneCellSnapper>> onClick;

private:
    void OnCreate() override;

    OPTIONAL_PIECE(Button, button);
    PIECE(Graphic, imgFrameZoneIcon);
    PIECE(PictureView, imageHandler);
    PIECE(Node, goCompletedLabel);
    PROPERTY(Color, colorCompletedZone, Color::FromBytes(0x17, 0xB1, 0x1B));
    PROPERTY(Color, colorLockedZone, Color::FromBytes(0xDD, 0x09, 0x5E));
    PROPERTY(Color, colorActiveZone, Color::FromBytes(0xFF, 0xF0, 0x00));
};

} // namespace velmora
