#include "tutorial/features/ApartmentTutorial.h"

#include "core/text/Translation.h"
#include "home/apartment/ApartmentController.h"
#include "home/apartment/ApartmentEditor.h"
#include "shell/GUIManager.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/prompts/TutorialRecapPopup.h"

namespace velmora {
namespace {

const bool added = TutorialScripts::Add(TutorialMainStep::ApartmentCollectIncome,
                                        {"Apart_GetIncome_200064", [](Tutorial& t) {
                                             return t.Script(&Tutorial::apartmentTutorial).CollectApartmentIncome();
                                         }});

} // namespace

REGISTER_COMPONENT(ApartmentTutorial);

Routine ApartmentTutorial::FindReferences() {
    while (!apartment) {
        apartment = ApartmentController::instance;
        if (!apartment) co_await NextFrame();
    }
}

Routine ApartmentTutorial::CollectApartmentIncome() {
    Tutorial& tutorial = *Tutorial::instance;
    tutorial.BlockEverything();
    co_await FindReferences();
    // The figures of the rent decide which of its buttons shows.
    co_await Until(
        [this] { return !apartment || (!GUIManager::instance->IsCovered() && !apartment->editor->IsLoading()); });
    co_await NextFrame();
    if (!apartment) co_return;

    // A rent that is not full yet shows the button of its dialog in place of the one to collect.
    if (IsShown(apartment->transformBtnCollectIncome)) co_await CollectRent();
    co_await ShowIncomePopup();
}

Routine ApartmentTutorial::CollectRent() {
    Tutorial& tutorial = *Tutorial::instance;
    Node* collect = apartment->transformBtnCollectIncome;
    // A refused collect keeps its button, for another try.
    while (!IsShown(apartment->transformBtnOpenIncomePopup)) {
        TutorialData.isApartmentIncomePopupBtnActive = false;
        tutorial.ShowBigTooltip(Translate("tutorial_apartment_income_collect"), {0, 205});
        tutorial.Shine(collect);
        tutorial.BlockAroundTarget(collect, Insets{});
        tutorial.ShowHand(collect, HandType::LeftHand);
        co_await Until(
            [] { return TutorialData.isApartmentIncomeCollected || TutorialData.isApartmentIncomePopupBtnActive; });
        Tutorial::Unshine(collect);
        co_await Until([] { return TutorialData.isApartmentIncomePopupBtnActive; });
        co_await NextFrame();
    }
}

Routine ApartmentTutorial::ShowIncomePopup() {
    Tutorial& tutorial = *Tutorial::instance;
    Node* open = apartment->transformBtnOpenIncomePopup;
    tutorial.Shine(open);
    tutorial.BlockAroundTarget(open);
    tutorial.ShowHand(open, HandType::MovingHand);
    co_await Until([] { return TutorialData.isApartmentIncomePopupOpened; });
    co_await Seconds(0.3);

    Node* close = apartment->transformBtnCloseIncomePopup;
    Tutorial::Unshine(open);
    tutorial.Shine(close);
    tutorial.BlockAroundTarget(close);
    tutorial.ShowHand(close, HandType::LeftHand);
    tutorial.ShowBigTooltip(Translate("tutorial_apartment_income_popup"), {0, 205});
    co_await Until([] { return TutorialData.isApartmentIncomePopupClosed; });

    Tutorial::Unshine(close);
    tutorial.HideHand();
    tutorial.dollarsRecapPopup->Show({this, &ApartmentTutorial::OnRecapConfirmed});
}

void ApartmentTutorial::OnRecapConfirmed() {
    TutorialData.isApartmentFirstVisited = true;
    if (Tutorial::instance) Tutorial::instance->DestroyTutorial();
}

} // namespace velmora
