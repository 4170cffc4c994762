/*
 * Shared part of the event popups: the id and type kept by ReadEvent give the picture addresses
 * and the target of the enter button. A subclass's Fill has to call ReadEvent before it asks for a
 * picture.
 */
#include "notices/server/events/EventNotice.h"

#include "base/Strings.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "shell/GUIManager.h"

namespace velmora {

void EventNotice::OnCreate() {
    Notice::OnCreate();
    btnEnterEvent->onClick.Connect(this, &EventNotice::OnClickEnterEvent);
}

void EventNotice::ReadEvent(const Json& data) {
    eventId = data.At("event_id").Text();
    eventType = data.At("event_type").Text();
}

std::string EventNotice::PictureUrl(std::string_view file) const {
    return fmt::format("{}/img/mobile/events/{}/{}", ServerData.assets_url, EscapeForUrl(eventId), file);
}

void EventNotice::ShowEventPicture() {
    imgEvent->SetActive(true);
    imgEvent->Load(PictureUrl("thumb.png"));
}

void EventNotice::OnClickEnterEvent() {
    const auto scene = StaticData.eventTypeToScene.find(eventType);
    // An event type without a scene only hides the popup.
    if (scene == StaticData.eventTypeToScene.end()) return Hide();
    // Id and scene name are copied into the callback, so it needs nothing from the closing popup.
    Close({GUIManager::instance, [id = eventId, name = scene->second] {
               StaticData.currentEventId = id;
               GUIManager::instance->TransitionToNextScene(name);
           }});
}

} // namespace velmora
