/*
 * Runs the talents page around a TalentBook that holds the data and a map of views that shows it.
 * Answers from the server and the hub's active talent signal first change the book, then
 * UpdateTalentViews redraws every stored talent from it. When a countdown ends, or an activation
 * is not accepted, the list is requested again, so the server's state replaces the local one.
 */
#include "guilds/talents/GuildTalentsController.h"

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuildTalentsController);

namespace {

/// A talents answer holds its main member, and either no status or one other than "0".
bool Succeeded(const Json& answer, std::string_view key) {
    return answer.IsObject() && answer.Has(key) && (!answer.Has("status") || answer["status"].Text() != "0");
}

} // namespace

// Until this is called there is no hub to read a role from, so UpdateTalentViews leaves every
// activate button disabled.
void GuildTalentsController::Set(Ref<GuildsController> hub) {
    guildsController = hub;
    hub->onActiveTalent.Connect(this, &GuildTalentsController::SetActiveTalentData);
}

void GuildTalentsController::OnCreate() {
    goLoading->SetActive(false);
    txtError->node->SetActive(false);
}

void GuildTalentsController::OnEnable() {
    // The list is requested on the first opening, and again if the last answer left an error on
    // show. Otherwise the stored talents are redrawn without a request.
    if (!hasRequested || txtError->node->IsActive())
        GetTalentsRequest();
    else
        UpdateTalentViews();
}

void GuildTalentsController::GetTalentsRequest() {
    hasRequested = true;
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "guildstalents/get/talents", {}, &GuildTalentsController::OnTalentsAnswer);
}

void GuildTalentsController::OnTalentsAnswer(const Json& answer) {
    goLoading->SetActive(false);
    if (!answer.IsObject()) return;
    if (!Succeeded(answer, "talents")) {
        // A failed answer leaves the book and the views untouched. Its message stays visible, and
        // that visible label is what makes the next OnEnable ask again.
        if (answer.Has("message")) {
            txtError->node->SetActive(true);
            txtError->SetText(answer["message"].Text());
        }
        return;
    }
    txtError->node->SetActive(false);
    talents.ReadList(answer);
    UpdateTalentViews();
}

// Gives the one view of a talent id, made on first use and kept in the map. The click handlers are
// connected only at creation; connecting them at every refill would make one tap act several
// times.
Ref<GuildTalentView> GuildTalentsController::ViewOf(const GuildTalentData& talent) {
    auto& view = currentTalentViews[talent.talentId];
    if (!view) {
        view = Templates::Create<GuildTalentView>(GuildTalentView::kTemplate, talentsContainer);
        Ref<GuildTalentView> made = view;
        view->btnDetails->onClick.Connect(this, [this, made] { OnTalentClick(made); });
        view->btnActivate->onClick.Connect(this, [this, made] { OnPressActivateTalent(made); });
    }
    return view;
}

void GuildTalentsController::UpdateTalentViews() {
    // This points into the book's own list, so nothing in the loop may add talents to the book.
    const GuildTalentData* active = talents.Active();
    // Her role is read at every filling: a president who has handed over her office starts no talent any more.
    const bool canActivate = guildsController && IsOfficer(guildsController->myMemberData.role);
    for (const GuildTalentData& talent : talents.Talents()) {
        Ref<GuildTalentView> view = ViewOf(talent);
        if (!view) continue;
        // Assigned before Set, because Set may start the countdown that ends in this action.
        view->OnTimerFinishAction = {this, &GuildTalentsController::GetTalentsRequest};
        view->Set(talent);
        view->SetActivateButtonActive(talents.ShowsActivate(talent));
        view->SwitchActivateButtonEnable(canActivate);
        view->SetActivatedFrame(active && active->talentId == talent.talentId);
        // IconIndex falls back to 0, so this bounds check fails only when there are no icons at
        // all.
        const size_t index = TalentBook::IconIndex(talent.talentId, talentIcons.size());
        if (index < talentIcons.size()) view->SetTalentIcon(talentIcons[index]->GetSprite());
    }
    // Scrolling waits until the page is visible, and happens once until OnPopuContainerClosed
    // clears the flag.
    if (node->IsActiveInTree() && !isCenteredOnActiveTalent && active) StartRoutine(CenterOnActiveTalent());
}

void GuildTalentsController::OnTalentClick(Ref<GuildTalentView> view) {
    if (!view) return;
    // Closing comes before the check for a running talent, so open details can still be closed
    // while one runs. Opening is refused then, with a notification.
    if (view->isClicked) {
        view->ResetTalent();
        return;
    }
    if (talents.Active()) {
        GUIManager::instance->ShowNotification(Translate("guilds_talents_already_active"));
        return;
    }
    CloseDetailsExcept(view.Get());
    view->ClickTalent();
}

// Leaves at most the given view open; nullptr closes all of them.
void GuildTalentsController::CloseDetailsExcept(const GuildTalentView* keep) {
    for (auto& [id, other] : currentTalentViews)
        if (other && other.Get() != keep && other->isClicked) other->ResetTalent();
}

void GuildTalentsController::OnPressActivateTalent(Ref<GuildTalentView> view) {
    if (!view) return;
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "guildstalents/activate/talent", {{"talent_id", view->TalentId()}},
                              &GuildTalentsController::OnActivateAnswer, {.refreshesBalances = true});
}

void GuildTalentsController::OnActivateAnswer(const Json& answer) {
    goLoading->SetActive(false);
    if (Succeeded(answer, "activated_talent_data")) {
        // An answer that has the member but no object in it falls through to the refusal path
        // below.
        if (auto talent = GuildTalentData::Parse(answer["activated_talent_data"])) {
            SetActiveTalentData(*talent);
            return;
        }
    }
    ShowMessage(answer);
    GetTalentsRequest();
}

void GuildTalentsController::SetActiveTalentData(const GuildTalentData& talentData) {
    // A talent whose id is not in the book changes nothing, neither views nor open details. This
    // happens, for example, if the hub's signal comes before the first list.
    if (!talents.SetActive(talentData)) return;
    UpdateTalentViews();
    CloseDetailsExcept(nullptr);
}

void GuildTalentsController::OnPopuContainerClosed() {
    isCenteredOnActiveTalent = false;
}

Routine GuildTalentsController::CenterOnActiveTalent() {
    co_await EndOfFrame();
    // The running talent and its view are looked up after the wait, since either may have changed
    // by then. An early exit leaves the flag false, so the next refill tries again.
    const GuildTalentData* active = talents.Active();
    if (!active) co_return;
    const auto found = currentTalentViews.find(active->talentId);
    if (found == currentTalentViews.end() || !found->second) co_return;
    const float target =
        ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(*talentsScroll, *found->second->node);
    scrollToTalent->ScrollToVerticalNormalized(target, duration);
    isCenteredOnActiveTalent = true;
}

} // namespace velmora
