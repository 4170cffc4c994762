/*
 * Sets the texts, picture and countdown that the timed rows share.
 */
#include "events/popup/rows/EventsPopupTimedRow.h"

#include "core/text/Translation.h"

namespace velmora {

void EventsPopupTimedRow::Show(const std::string& name, const std::string& info, const std::string& picturePath) {
    Translation::SetText(txtName, name);
    Translation::SetText(txtInfo, info);
    picture->Load(picturePath);
}

void EventsPopupTimedRow::GoAfter(int seconds) {
    // Destroys the node, so the row is gone rather than hidden.
    timer->StartCountdown(seconds, {this, [this] { node->Destroy(); }});
}

} // namespace velmora
