#include "account/login/panels/ServerChooser.h"

#include "account/login/Login.h"
#include "account/login/panels/ChooseServerRow.h"
#include "account/login/panels/LoginPanels.h"
#include "account/sign_in/Servers.h"
#include "account/sign_in/SignIn.h"
#include "account/sign_in/SignInRequests.h"
#include "core/net/WebCom.h"
#include "core/state/ServerData.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(ServerChooser);

void ServerChooser::FindServersOf(const UserAndPassword& user) {
    login->ShowLoading("Authenticating with credentials");
    if (ServerData.version == "test") {
        ServerData.version = "development";
        WebCom::API_URL = Servers::ApiUrlFor(ServerData.version);
    }
    SendSignInRequest("player/get/servers/by/user",
                      WithDeviceFields({{"username", user.username}, {"password", user.password}}),
                      {this, [this, user](const Json& answer) { OnChooseServerDone(answer, user); }});
}

void ServerChooser::OnChooseServerDone(const Json& answer, const UserAndPassword& user) {
    const std::vector<std::string> servers = Servers::ParseList(answer, login->DEV_MODE);
    if (servers.size() > 1) {
        Offer(servers, user);
    } else if (servers.empty() || servers.front() == ServerData.version) {
        signIn->LoginRequest(user);
    } else {
        SwitchAndSignIn(servers.front(), user);
    }
}

void ServerChooser::Offer(const std::vector<std::string>& servers, const UserAndPassword& user) {
    login->ShowLogin();
    loginPanels->Show(node);
    scrollContentChooseServer->DestroyChildren();
    for (const std::string& server : servers) {
        ChooseServerRow* row = Utilities::AddChild(scrollContentChooseServer, objServerRow);
        row->Populate(server, {this, [this, server, user] { OnChooseServerSelect(server, user); }});
    }
}

void ServerChooser::OnChooseServerSelect(const std::string& server, const UserAndPassword& user) {
    login->ShowLoading("Selecting server");
    SwitchAndSignIn(server, user);
}

void ServerChooser::SwitchAndSignIn(const std::string& server, const UserAndPassword& user) {
    login->GetServerInfo(server, {this, [this, user] { signIn->LoginRequest(user); }});
}

} // namespace velmora
