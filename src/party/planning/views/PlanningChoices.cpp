/*
 * Fills a panel with three choice buttons and turns the panel's faces on or off. A grid is rebuilt
 * from nothing on each call, so a step shows a changed `done` map by calling again.
 */
#include "party/planning/views/PlanningChoices.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/Label.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora::PlanningChoices {

void ShowFace(Group& face, bool isShown) {
    face.SetAlpha(isShown ? 1.0f : 0.0f);
    face.node->SetActive(isShown);
}

void ShowGrid(const Grid& grid, const Component& owner, std::function<void(const std::string& key)> onChoose) {
    grid.parent->DestroyChildren();
    // Both steps caption every choice with the order's text, taken here once a grid.
    const std::string order = Translate("planning_drinks_order");
    for (const char* key : {"1", "2", "3"}) {
        // A key that the map lacks counts as open; the check comes first because `at` throws on a
        // missing key.
        const bool isDone = grid.done->contains(key) && grid.done->at(key);
        Button* button = Utilities::AddChild(grid.parent, *grid.cell);
        button->node->name = key;
        button->node->Find("goDone")->SetActive(isDone);
        button->SetInteractable(!isDone);
        Translation::SetText(button->node->Find("txtCaption")->Get<Label>(), order);
        Translation::SetTextByTag(button->node->Find("txtName")->Get<Label>(), std::string(grid.nameTag) + key);
        button->node->Find("picture")->Get<PictureView>()->Load(Replace(grid.picturePath, "{0}", key));
        // The handler keeps its own copies of the callback and the key, since a tap comes after
        // this call has returned.
        button->onClick.Connect(&owner, [onChoose, key = std::string(key)] { onChoose(key); });
    }
}

} // namespace velmora::PlanningChoices
