/*
 * Shows news of a boss event: a start gets a translated sentence with the event's name, any other
 * state the server's own message as plain text.
 */
#include "notices/server/events/EventBossInformPopup.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"

namespace velmora {

REGISTER_COMPONENT(EventBossInformPopup);

std::string EventBossInformPopup::PlainText(std::string html) {
    // Line breaks are turned first, since the loop below removes every closed tag.
    for (const char* lineBreak : {"<br>", "<br/>", "<br />"}) html = Replace(html, lineBreak, "\n");
    // The search resumes where the last tag was cut out, so in "<b><i>Hi" both tags go.
    for (size_t open = html.find('<'); open != std::string::npos; open = html.find('<', open)) {
        const size_t close = html.find('>', open);
        // A "<" that is never closed stays as text.
        if (close == std::string::npos) break;
        html.erase(open, close - open + 1);
    }
    return html;
}

void EventBossInformPopup::Fill(const Json& data) {
    ReadEvent(data);
    const std::string name = EscapeMarkup(data.At("event_name").Text());
    const std::string message = PlainText(data.At("msg").Text());
    const bool isStart = data.At("state").Text() == "start";
    Translation::SetText(txtTitle, name);
    Translation::SetText(txtDescription, isStart ? Translate("event_boss_infostart", name) : message);
    if (isStart || data.At("finished").Text() == "1") ShowEventPicture();
}

} // namespace velmora
