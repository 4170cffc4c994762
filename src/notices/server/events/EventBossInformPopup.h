#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "notices/server/events/EventNotice.h"

namespace velmora {

/// The boss event has begun, or has news.
class EventBossInformPopup : public EventNotice {
public:
    /// The server writes its message in HTML, of which only the line breaks are kept.
    static std::string PlainText(std::string html);

    /// The chain waits for the next scene.
    void Hide() override { Close(); }

private:
    void Fill(const Json& data) override;

    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
};

} // namespace velmora
