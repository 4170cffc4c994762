/*
 * Answers the calls that come in through `EventsPort` by creating, showing or removing event views
 * on the shell. `InstallEventsServices` binds the single service object. It keeps no state of its
 * own: each method first looks up the component or instance, and those that animate, hide or
 * remove do nothing when there is none.
 */
#include "events/EventsServices.h"

#include "core/ports/EventsPort.h"
#include "engine/templates/Templates.h"
#include "events/prize_games/box/collector/EventBoxCollector.h"
#include "events/seasons/FSProgressChest.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

class SeasonChestService : public EventsPort {
    /// On the shell, which outlives the scenes over which it places the box event's currency.
    void InstantiateBoxEventCollector() override {
        GUIManager& shell = *GUIManager::instance;
        // A second call keeps the collector that is already there.
        if (shell.node->Get<EventBoxCollector>()) return;
        auto* collector = shell.node->Add<EventBoxCollector>();
        collector->itemContainer = shell.panelContainer.Get();
        collector->popupContainer = shell.panelContainer.Get();
        collector->Initiate();
    }

    void RemoveBoxEventCollector() override {
        if (auto* collector = GUIManager::instance->node->Get<EventBoxCollector>()) collector->Remove();
    }

    void ShowFSProgressChest() override {
        if (!FSProgressChest::instance)
            Templates::Create<FSProgressChest>(FSProgressChest::kTemplate, GUIManager::instance->panelContainer);
        if (FSProgressChest::instance) FSProgressChest::instance->Show();
    }

    void AnimateFSProgressChestSlider() override {
        if (FSProgressChest::instance) FSProgressChest::instance->AnimateProgress();
    }

    void HideFSProgressChest() override {
        if (FSProgressChest::instance) FSProgressChest::instance->ResetView();
    }
};

} // namespace

void InstallEventsServices() {
    // Static, so that it outlives this function and can answer calls that come later.
    static SeasonChestService seasonChest;
    Ports::events.Bind(GUIManager::instance, seasonChest);
}

} // namespace velmora
