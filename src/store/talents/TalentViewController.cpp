/*
 * Requests the talents at each opening and rebuilds the cards from the answer. The id given to
 * Open travels with the request, so that its card can be put first. The cards share one selection,
 * which a tap on the background clears.
 */
#include "store/talents/TalentViewController.h"

#include "core/net/WebCom.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "store/talents/TalentsView.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(TalentViewController);

Ref<TalentViewController> TalentViewController::Instance() {
    return SingleView(instance, "Prefabs/Panels/Talents", GUIManager::instance->panelContainer);
}

void TalentViewController::OnCreate() {
    btnBackground->onClick.Connect(this, [this] { selection.Clear(); });
}

void TalentViewController::Open(const std::string& firstTalentId) {
    panelController->Open();
    WebCom::instance->Request(
        this, "vipshop/get/talents", {},
        [this, firstTalentId](const Json& answer) { GetTalentsRequestDone(answer, firstTalentId); },
        {.onEnd = {this, [this] { goLoadingCircle->SetActive(false); }}});
}

void TalentViewController::GetTalentsRequestDone(const Json& answer, const std::string& firstTalentId) {
    std::vector<Talents> talents;
    for (const auto& [key, record] : answer.Members()) {
        if (record.IsObject()) talents.push_back(Talents::Parse(record));
    }
    // An id that is not in the answer leaves this false, and then no separator is added.
    const bool hasFirst = std::ranges::count(talents, firstTalentId, &Talents::id) > 0;
    // With 3 as the first id, 1, 2, 3 becomes 3, 1, 2; the stable form keeps the others in the
    // server's order.
    std::ranges::stable_partition(talents, [&](const Talents& talent) { return talent.id == firstTalentId; });

    goTalentsContainer->DestroyChildren();
    for (const Talents& talent : talents) {
        // One child means that only the first card stands, so the separator goes in before the
        // second, and a lone talent gets none.
        if (hasFirst && goTalentsContainer->ChildCount() == 1) Utilities::AddChild(goTalentsContainer, goMoreTalents);
        const Ref<TalentsView> view = Utilities::AddChild(goTalentsContainer, talentPrefab)->Get<TalentsView>();
        view->FillView(talent);
        view->button->onClick.Connect(this, [this, view] { selection.Toggle(view); });
    }
    goEmpty->SetActive(talents.empty());
}

} // namespace velmora
