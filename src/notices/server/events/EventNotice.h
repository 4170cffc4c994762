#pragma once

#include <string>

#include "notices/server/Notice.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// News of an event, with a button that goes there.
class EventNotice : public Notice {
public:
    void OnClickEnterEvent();

protected:
    void ReadEvent(const Json& data);
    /// The address of a file of the event's art.
    std::string PictureUrl(std::string_view file) const;
    void ShowEventPicture();

private:
    void OnCreate() override;

    PIECE(Button, btnEnterEvent);
    PIECE(PictureView, imgEvent);
    std::string eventId;
    std::string eventType;
};

} // namespace velmora
