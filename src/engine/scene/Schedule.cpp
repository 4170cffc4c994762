/*
 * Keeps a list of components for each stage and makes that stage's calls. Run starts the newcomers
 * first, then calls the members that are live and started, and last removes those that need no
 * more calls. The bits in scheduledStages say which lists hold a component, so adding it twice
 * makes no second entry.
 */
#include "engine/scene/Schedule.h"

#include "engine/time/WorkTally.h"

namespace velmora {
namespace {

constexpr unsigned Bit(Stage stage) {
    return 1u << static_cast<int>(stage);
}

} // namespace

void Schedule::Add(Component& component) {
    // With no start to wait for it counts as started at once; Run would otherwise pass it over.
    if (component.type->unusedStages & Bit(Stage::Started)) component.isStarted = true;
    for (const Stage stage : {Stage::Started, Stage::FixedStep, Stage::Frame, Stage::LateFrame}) {
        if ((component.type->unusedStages | component.scheduledStages) & Bit(stage)) continue;
        if (stage == Stage::Started && component.isStarted) continue;
        component.scheduledStages |= Bit(stage);
        stages[static_cast<int>(stage)].emplace_back(&component);
    }
}

void Schedule::StartNewcomers() {
    auto& waiting = stages[static_cast<int>(Stage::Started)];
    // The size is read anew each round, so a component added by an OnStarted still starts in this
    // pass.
    for (size_t index = 0; index < waiting.size(); ++index) {
        Component* component = waiting[index];
        if (!component) continue;
        component->scheduledStages &= ~Bit(Stage::Started);
        if (component->isLive && !std::exchange(component->isStarted, true)) component->Call(&Component::OnStarted);
    }
    waiting.clear();
}

void Schedule::Run(Stage stage) {
    const WorkTally::Stretch controlling(Work::Controllers);
    StartNewcomers();
    if (stage == Stage::Started) return;

    const auto method = stage == Stage::FixedStep ? &Component::OnFixedStep
                        : stage == Stage::Frame   ? &Component::OnFrame
                                                  : &Component::OnLateFrame;
    auto& members = stages[static_cast<int>(stage)];
    // The count is fixed beforehand: members added during these calls wait for the next run.
    for (size_t index = 0, count = members.size(); index < count; ++index) {
        Component* component = members[index];
        if (component && component->isLive && component->isStarted) component->Call(method);
    }
    std::erase_if(members, [stage](Component* component) {
        if (!component) return true;
        if (component->isLive && !(component->type->unusedStages & Bit(stage))) return false;
        // Lets a later Add enter the component again.
        component->scheduledStages &= ~Bit(stage);
        return true;
    });
}

} // namespace velmora
