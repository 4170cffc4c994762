/*
 * Decides, at the moment a screen calls a hook, whether the tutorial's present state lets its
 * action run. The state is read through the port, so while that is unbound only `Always` hooks
 * run.
 */
#include "core/ports/TutorialPort.h"

namespace velmora {
namespace {

bool Holds(TutorialHook::When when) {
    const bool isScripted = Ports::tutorial->IsScripted();
    const bool isArchiveIntroduction = Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive);
    switch (when) {
        case TutorialHook::When::Always: return true;
        case TutorialHook::When::Scripted: return isScripted;
        case TutorialHook::When::ArchiveIntroduction: return isArchiveIntroduction;
        case TutorialHook::When::ScriptedOrArchiveIntroduction: return isScripted || isArchiveIntroduction;
    }
    return false;
}

} // namespace

void TutorialHook::operator()() const {
    if (Holds(when)) action();
}

} // namespace velmora
