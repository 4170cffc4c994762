/*
 * Gives network tests a desktop platform whose time moves when a test advances it, and a Node
 * process to talk to. The constructor builds the platform, SetUp starts the peer and reads the
 * ports it reports, and tests then run frames through PollUntil or Pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

#include "base/Tracked.h"
#include "platform/ManualClock.h"
#include "platform/desktop/Desktop.h"
#include "platform/storage/Files.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {

/// The desktop platform on a manual clock, and peer.cjs to talk to.
class NetworkTest : public testing::Test, public Tracked {
protected:
    NetworkTest() { Relaunch(); }

    void SetUp() override {
        const std::string path = folder.Path();
        // With exec, node takes the shell's place, so the process that pclose waits for is the
        // peer itself.
        peer.reset(popen(("exec node tests/platform/peer.cjs " + path + " > " + path + "/ports").c_str(), "we"));
        std::string ports;
        // The file can be read while half written; the closing newline tells that all three ports
        // are there.
        PollUntil([&] { return (ports = ReadFile(path + "/ports").value_or("")).ends_with('\n'); });
        std::istringstream(ports) >> plainPort >> securePort >> silentPort;
    }

    void Relaunch() {
        Settings settings;
        settings.deviceFolder = folder.Path() / "device";
        // The former platform has to be gone before another opens the same device folder.
        platform.reset();
        platform = MakeDesktopPlatform(clock, settings, {.isIsolated = true});
    }

    /// Runs frames while the clock stands still; throws when that takes unreasonably long.
    void PollUntil(const std::function<bool()>& isDone) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (platform->Poll(); !isDone(); platform->Poll()) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("it never happened");
            platform->WaitForActivity(std::chrono::milliseconds(5));
        }
    }

    /// Waits as the driver does, without running a frame.
    void AwaitIdle(const std::set<uint64_t>& held = {}) {
        for (int waits = 0; platform->IsBusy(held); ++waits) {
            // At 5 milliseconds a wait this gives up after about 30 seconds.
            if (waits > 6000) throw std::runtime_error("it stayed busy");
            platform->WaitForActivity(std::chrono::milliseconds(5));
        }
    }

    void Pass(double seconds) {
        clock.Advance(seconds);
        platform->Poll();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + plainPort + path; }

    // Members are destroyed from the last to the first, so the platform goes before the clock, the
    // peer and the folder it uses.
    TemporaryFolder folder;
    std::unique_ptr<FILE, decltype(&pclose)> peer{nullptr, pclose};
    ManualClock clock;
    std::unique_ptr<Platform> platform;
    std::string plainPort;
    std::string securePort;
    std::string silentPort;
};

} // namespace velmora
