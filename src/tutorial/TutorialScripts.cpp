/*
 * Keeps a single map from step to script, which Add fills and Find reads.
 */
#include "tutorial/TutorialScripts.h"

#include <map>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

std::map<TutorialMainStep, TutorialScript>& Table() {
    // Built on the first call, so a static initialiser in another file can add its script before
    // this file's own have run.
    static std::map<TutorialMainStep, TutorialScript> table;
    return table;
}

} // namespace

bool TutorialScripts::Add(TutorialMainStep step, TutorialScript script) {
    if (!Table().emplace(step, script).second)
        throw std::logic_error("Two tutorial scripts for the step " + std::to_string(static_cast<int>(step)));
    return true;
}

const TutorialScript* TutorialScripts::Find(TutorialMainStep step) {
    const auto found = Table().find(step);
    // Map entries never move, so the pointer outlasts later additions.
    return found == Table().end() ? nullptr : &found->second;
}

} // namespace velmora
