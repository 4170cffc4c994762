#pragma once

#include <string_view>

#include "core/state/records/TutorialMainStep.h"
#include "engine/time/Routine.h"

namespace velmora {

class Tutorial;

/// The script of one step: what the analytics call it as it starts ("" for nothing), and the routine that leads it.
struct TutorialScript {
    std::string_view eventName;
    Routine (*run)(Tutorial& tutorial) = nullptr;
};

/// The scripts by step. A feature adds its own from its file, so the driver knows none by name:
///
///     const bool added = TutorialScripts::Add(TutorialMainStep::ArenaFirstWin, {"Arena_FirstWin_200073",
///         [](Tutorial& t) { return t.Script(&Tutorial::arenaTutorial).StepFirstWin({&t, &Tutorial::StartNextStep});
///         }});
class TutorialScripts {
public:
    /// Returns true, so that a file can add its scripts as it is loaded. Two scripts for one step are a mistake.
    static bool Add(TutorialMainStep step, TutorialScript script);
    /// Null for a step without a script.
    static const TutorialScript* Find(TutorialMainStep step);
};

} // namespace velmora
