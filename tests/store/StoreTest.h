/*
 * Prepares the common ground of the store tests: installed services, a fixed server time and a
 * player with a token, followed by three steps before the test's own body runs.
 */
#pragma once

#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "store/StoreServices.h"
#include "support/shell/ShellTest.h"

namespace velmora {

/// A signed-in player, with the store's services running.
class StoreTest : public ShellTest {
protected:
    static constexpr int kNow = 1'700'000'000;

    StoreTest() {
        InstallStoreServices();
        ServerTime::SetTime(kNow);
        PlayerData.token = "token";
        PlayerData.playerId = "7";
        Step(3);
    }

    void Script(const std::string& service, const std::string& outcome) { platform.standIns.Script(service, outcome); }
};

} // namespace velmora
