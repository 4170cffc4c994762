#include "ui_kit/controls/ServerLink.h"

#include <map>

#include "core/state/ServerData.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

const std::map<std::string, std::string ServerState::*> kPages = {
    {"help", &ServerState::help_link},
    {"terms", &ServerState::terms_url},
    {"privacy", &ServerState::privacy_url},
    {"facebook", &ServerState::social_facebook_page},
    {"instagram", &ServerState::social_instagram},
    {"youtube", &ServerState::social_youtube},
    {"pinterest", &ServerState::social_pinterest},
    {"twitter", &ServerState::social_twitter},
    {"blog", &ServerState::social_blog_page},
};

} // namespace

REGISTER_COMPONENT(ServerLink);

void ServerLink::Open(const std::string& page) {
    Platform::Current().device.OpenUrl(ServerData.*kPages.at(page));
}

void ServerLink::OnCreate() {
    // An unknown page is a fault of the template, and is told as the template is made.
    button->onClick.Connect(this, [url = kPages.at(page)] { Platform::Current().device.OpenUrl(ServerData.*url); });
}

} // namespace velmora
