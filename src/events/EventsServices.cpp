#include "events/EventsServices.h"

#include "core/ports/EventsPort.h"
#include "engine/templates/Templates.h"
#include "events/seasons/FSProgressChest.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

class SeasonChestService : public EventsPort {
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
    static SeasonChestService seasonChest;
    Ports::events.Bind(GUIManager::instance, seasonChest);
}

} // namespace velmora
