/*
 * Writes title and message and adds a thumbnail for each object in the content's clothes list,
 * skipping other entries.
 */
#include "notices/server/AppreciationPopup.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(AppreciationPopup);

void AppreciationPopup::Fill(const Json& answer) {
    // A missing title reads as "false", which hides the ribbon just as a "False" from the server
    // does.
    const std::string title = answer.TryGetString("title", "false");
    titleRibbon->SetActive(!EqualsIgnoringCase(title, "false"));
    Translation::SetText(txtTitle, title);

    const Json& content = answer.At("content");
    Translation::SetText(txtDescription, content.TryGetString("message"));
    for (const Json& item : content.At("rewards").At("clothes").AsList()) {
        if (item.IsObject()) Utilities::AddChild(thumbContainer, thumbTemplate)->Set(item);
    }
}

void AppreciationPopup::Hide() {
    // Asks for the next notice at once, and only on the first Hide.
    if (Close()) GUIManager::instance->GetInformPopup();
}

} // namespace velmora
