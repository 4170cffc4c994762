#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Color.h"
#include "core/ports/Port.h"

namespace velmora {

class Node;

/// Frame-rate modes: 60, 30 and 20 frames a second.
enum class Performance { High, Optimized, Slow };

/// Which of the header's counters roll to their new values.
struct HudCounters {
    bool updateDollars = true;
    bool updateDiamonds = true;
    bool updateEmeralds = true;
    bool updatePopularity = true;
    bool updateEnergy = true;
    bool updateExperience = true;
};

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// What the core and the kit ask of the screen shell. The layers above the shell call `GUIManager` itself.
class ShellPort {
public:
    virtual ~ShellPort() = default;

    /// An empty `buttonText` gives the dialog's own. Closing runs `okCallback` too, unless `onCloseIgnoreAction`.
    virtual void ShowErrorPopup(const std::string& description, Action okCallback = {},
                                const std::string& buttonText = {}, bool onCloseIgnoreAction = false) {}
    virtual void ShowNotification(const std::string& message, std::optional<Color> colorText = {},
                                  std::optional<Color> colorOutline = {}) {}
    virtual void OpenConfirmationPopup(const std::string& description, Action confirmCallback,
                                       Action declineCallback = {}) {}

    /// The busy circle stays until that many requests are done. `{.busy = true}` on a request calls both.
    virtual void ShowLoadingIndicator(int requestCount = 1) {}
    virtual void LoadingIndicatorRequestDone() {}

    /// With a `timeout` the mode lasts for that many seconds.
    virtual void SetPerformance(Performance type, float timeout = 0) {}

    virtual void TransitionToNextScene(const std::string& scene, bool async = true) {}
    virtual void TransitionToThisScene() {}
    /// Whether the cover or a loading screen is up and has not been told to go, so that the player can only wait.
    virtual bool IsCovered() const { return false; }

    /// Where panels and confirmation dialogs open, and vanish when all panels close.
    virtual Node* PanelContainer() const { return nullptr; }
    virtual void CloseAllPanelOpenPanels() {}
    virtual void DimGlowingButtons() {}

    virtual void PopulateHud(HudCounters counters = {}) {}
    /// Fetches the player's balances and shows them.
    virtual void UpdatePlayerResources(Action onUpdateAction = {}) {}

    /// Whether the player can pay; when she cannot, the panel that offers a top-up opens.
    virtual bool ValidateSpendingCurrency(const std::string& currency, int amount) { return true; }
    virtual void ShowNotEnoughtDollars(int missingDollars) {}
    virtual void ShowNotEnoughtDiamonds(int missingDiamonds) {}
    virtual void ShowNotEnoughEmeralds(int priceDiamonds, Action onPayCallback, Action onCancelCallback = {},
                                       bool isDontShowAgainEnabled = false) {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<ShellPort> shell;
}

} // namespace velmora
