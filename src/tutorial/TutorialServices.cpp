#include "tutorial/TutorialServices.h"

#include "core/ports/TutorialPort.h"
#include "shell/GUIManager.h"
#include "tutorial/Tutorial.h"

namespace velmora {
namespace {

class TutorialService : public TutorialPort {
    bool Exists() const override { return Tutorial::instance; }

    // One overlay at a time: a second would run its script over the first's, and take the step from under it.
    void Start(TutorialMainStep step) override {
        if (Tutorial::instance) return;
        TutorialData.currentStep = step;
        Tutorial::Create().PopulateTutorial();
    }

    void Destroy() override {
        if (Tutorial::instance) Tutorial::instance->DestroyTutorial();
    }

    void HideAll() override {
        if (Tutorial::instance) Tutorial::instance->HideAll();
    }
};

} // namespace

void InstallTutorialServices() {
    static TutorialService service;
    Ports::tutorial.Bind(GUIManager::instance, service);
}

} // namespace velmora
