/*
 * Connects the developer card's controls to the login objects. Choosing a server or typing an API
 * address changes where requests go, and each test account in the settings' file gets a button
 * that signs in with it.
 */
#include "account/developer/DeveloperPanel.h"

#include "account/create_lady/CreateLady.h"
#include "account/developer/DebugPanel.h"
#include "account/login/Login.h"
#include "account/sign_in/SignIn.h"
#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"

namespace velmora {

REGISTER_COMPONENT(DeveloperPanel);

void DeveloperPanel::OnCreate() {
    dropdownMoreServers->onValueChanged.Connect(this,
                                                [this] { SetServerTo(ToLower(dropdownMoreServers->ChosenText())); });
    // Changes the address only: no request is sent, and the next `Login::GetServerInfo` overwrites
    // it.
    btnChangeApiUrl->onClick.Connect(this, [this] { WebCom::API_URL = inputApiUrl->Text(); });
    btnDebugMenu->onClick.Connect(this, &OpenDebugPanel);
    AddQuickLogins();
}

void DeveloperPanel::AddQuickLogins() {
    const Json accounts = Json::Parse(ReadFile(Platform::Current().settings.testAccountsFile).value_or(""));
    for (const auto& [username, password] : accounts.Members()) {
        Button* entry = Utilities::AddChild(quickLogins, quickLoginTemplate);
        entry->node->GetInChildren<Label>()->SetText(username);
        // The handler keeps its own copy of the name and password, because `accounts` is gone by
        // the time of a tap.
        entry->onClick.Connect(
            this, [this, user = UserAndPassword{username, password.Text()}] { signIn->LoginRequest(user); });
    }
}

void DeveloperPanel::SetServerTo(const std::string& server) {
    // Passing a callback keeps `Login` from going on to `LoginAccount` once the texts are loaded.
    login->GetServerInfo(server, {createLadyController, &CreateLady::OnServerChanged});
}

} // namespace velmora
