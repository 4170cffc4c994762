/*
 * Records the calls made through Ports::shell in public fields for a test to read. No callback
 * runs by itself: a dialog's action waits in `press` until the test runs it, and the action given
 * with a balance refresh is dropped.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ports/ShellPort.h"

namespace velmora {

/// Takes the shell's place while it lives, and notes what it is asked to show.
class FakeShell : public ShellPort, public Tracked {
public:
    struct Dialog {
        std::string description;
        std::string buttonText;
        Action press;
    };

    FakeShell() { Ports::shell.Bind(this, *this); }

    void ShowErrorPopup(const std::string& description, Action okCallback, const std::string& buttonText,
                        bool) override {
        dialogs.push_back({description, buttonText, std::move(okCallback)});
    }
    // Replaces the count rather than adding to it: 3 requests, one done, then a call with 2 leaves
    // 2, not 4.
    void ShowLoadingIndicator(int requestCount) override { busyCount = requestCount; }
    void LoadingIndicatorRequestDone() override { --busyCount; }
    void TransitionToNextScene(const std::string& scene, bool) override { scenes.push_back(scene); }
    bool IsCovered() const override { return isCovered; }
    void UpdatePlayerResources(Action) override { ++balanceRefreshes; }

    std::vector<Dialog> dialogs;
    std::vector<std::string> scenes;
    int busyCount = 0;
    int balanceRefreshes = 0;
    bool isCovered = false;
};

} // namespace velmora
