#pragma once

#include "base/Callback.h"
#include "core/ports/Port.h"
#include "core/state/TutorialData.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// The tutorial's overlay, which runs the script of `TutorialData.currentStep`.
class TutorialPort {
public:
    virtual ~TutorialPort() = default;

    /// Whether there is an overlay: in the first play, or while a feature introduces itself.
    virtual bool Exists() const { return false; }
    /// Makes `step` the current one, creates the overlay and runs the step's script.
    virtual void Start(TutorialMainStep step) {}
    virtual void Destroy() {}
    /// Hides its tooltips, hand, dark layer and blocker; the script runs on.
    virtual void HideAll() {}

    /// The first play is on, or an overlay exists: Back, notices, gifts and leave prompts wait.
    bool IsActive() const { return TutorialData.isEnabled || Exists(); }
    /// The first play is on and its overlay exists.
    bool IsScripted() const { return TutorialData.isEnabled && Exists(); }
    bool IsAt(TutorialMainStep step) const { return Exists() && TutorialData.currentStep == step; }
};

#pragma clang diagnostic pop

/// How a screen tells the tutorial what the player did. The screen just calls it: the hook knows when it applies.
struct TutorialHook {
    enum class When { Always, Scripted, ArchiveIntroduction, ScriptedOrArchiveIntroduction };

    void operator()() const;

    When when = When::Scripted;
    /// Set by the script that waits for it, and dropped with that script's overlay.
    Action action = {};
};

struct TutorialHooks {
    using enum TutorialHook::When;

    TutorialHook onLoadingOnSceneFinished{Always};
    TutorialHook onCreateAccountOpened{Always};

    TutorialHook onMallCategorySelected;
    TutorialHook onMallItemSelected;
    TutorialHook onMallItemAddedToCart;
    TutorialHook onMallItemsCheckoutDone;
    TutorialHook onMallItemsBackButtonClick;

    TutorialHook onApartmentShowCategories;
    TutorialHook onApartmentItemsCategorySelected;
    TutorialHook onApartmentInventoryItemSelected;
    TutorialHook onApartmentInventoryItemColorSelected;

    TutorialHook onWardrobeLadyLoaded;
    TutorialHook onWardrobeCategorySelected{ScriptedOrArchiveIntroduction};
    TutorialHook onWardrobeItemSelected{ScriptedOrArchiveIntroduction};
    TutorialHook onWardrobeErrorAddedToArchive{ArchiveIntroduction};
};

namespace Ports {
inline Port<TutorialPort> tutorial;
inline TutorialHooks tutorialHooks;
} // namespace Ports

} // namespace velmora
