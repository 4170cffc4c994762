#include "ui_kit/controls/ServerLink.h"

#include <map>

#include "core/ports/ShellPort.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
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

// She is told where the page is wherever no browser opens it, at once or once the browser has given up.
void OpenOrTellWhere(const std::string& url) {
    // The query may hold a token.
    const std::string address = url.substr(0, url.find_first_of("?#"));
    const auto tellWhere = [address] {
        if (!address.empty()) Ports::shell->ShowErrorPopup(Translate("link_open_elsewhere", address));
    };
    if (!Platform::Current().device.OpenUrl(url, tellWhere)) tellWhere();
}

} // namespace

REGISTER_COMPONENT(ServerLink);

void ServerLink::Open(const std::string& page) {
    OpenOrTellWhere(ServerData.*kPages.at(page));
}

void ServerLink::OpenAddress(const std::string& url) {
    OpenOrTellWhere(url);
}

void ServerLink::OnCreate() {
    // An unknown page is a fault of the template, and is told as the template is made.
    button->onClick.Connect(this, [url = kPages.at(page)] { OpenOrTellWhere(ServerData.*url); });
}

} // namespace velmora
