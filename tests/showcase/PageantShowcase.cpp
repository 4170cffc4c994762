#include "competitions/pageant/BeautyPageantThemeInfoPopup.h"

namespace velmora {

/// Opens the theme popup as a screen would, with a theme and a picture of the sandbox.
class PageantThemeShowcase : public Component {
    void OnStarted() override { popup->ShowThemeInfo("Retro disco \"fever\"", "img/mail/announcements/gala.jpg"); }

    PIECE(BeautyPageantThemeInfoPopup, popup);
};

REGISTER_COMPONENT(PageantThemeShowcase);

} // namespace velmora
