/*
 * Shows a snapshot of the log, one label to a line, and steps through the matches of a search.
 * Lines and labels share their indexes, so both are renewed together when the list is built. Each
 * change of the search text rewrites every label with its markup and gathers the matches in
 * reading order, then selects the first and scrolls to it. Lines logged later appear only when the
 * list is built again.
 */
#include "devtools/DebugLogView.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/views/ViewUtilities.h"
#include "devtools/LogSearch.h"
#include "engine/ui/layout/Layout.h"
#include "shell/GUIManager.h"
#include "shell/screen/EngineLog.h"

namespace velmora {

REGISTER_COMPONENT(DebugLogView);

void DebugLogView::OnCreate() {
    inputMaxCount->onEndEdit.Connect(this, &DebugLogView::OnMaxCountEdited);
    inputSearch->onValueChanged.Connect(this, &DebugLogView::FindLogs);
    btnPreviousLog->onClick.Connect(this, [this] { OnClickNextLog(-1); });
    btnNextLog->onClick.Connect(this, [this] { OnClickNextLog(1); });
    // A long log scrolls smoothly for a while longer than the game's lists do.
    scrollerLogs->onValueChanged.Connect(this,
                                         [](Vec2) { GUIManager::instance->SetPerformance(Performance::High, 2); });
}

void DebugLogView::ShowLogs() {
    SetActive(true);
    inputSearch->SetText("");
    loadedLogs = EngineLog::Lines();
    const int count = static_cast<int>(loadedLogs.size());
    // An empty log still gets one label, to carry the message below. When there are lines,
    // FindLogs overwrites it.
    labels = Utilities::CreateChildrenIn(trLogsContent, std::max(count, 1), txtLogPrefab);
    labels.front()->SetText("There are no logs at the moment");
    FindLogs("");
    txtLogsCount->SetText(fmt::format("{}/{}", count, EngineLog::MaxLogsCount()));
}

void DebugLogView::HideLogs() {
    // With no lines left, a search no longer reaches the destroyed labels.
    loadedLogs.clear();
    trLogsContent->DestroyChildren();
    SetActive(false);
}

void DebugLogView::OnMaxCountEdited(const std::string& inputText) {
    // Text that is no number, or a number below 1, leaves the limit as it was.
    if (const int count = ParseInt(inputText).value_or(0); count > 0) EngineLog::SetMaxLogsCount(count);
    if (IsLive()) ShowLogs();
}

void DebugLogView::FindLogs(const std::string& inputText) {
    // Blank text counts as no search, but any other text is searched for with its spaces.
    const bool isSearching = !Trim(inputText).empty() && !loadedLogs.empty();
    goLogsMatches->SetActive(isSearching);
    matches.clear();
    for (size_t index = 0; index < loadedLogs.size(); ++index) {
        const HighlightedLine line = HighlightMatches(Trim(loadedLogs[index]), isSearching ? inputText : "");
        labels[index]->SetText(line.markup);
        for (const int character : line.matches) matches.push_back({labels[index], character});
    }
    // One step on from 0 selects match 1, or leaves "0/0" when there is none.
    selectedLogMatch = 0;
    OnClickNextLog(1);
}

void DebugLogView::OnClickNextLog(int direction) {
    const int count = static_cast<int>(matches.size());
    if (count > 0) {
        // The selection stops at both ends: a step on from 3 of 3 stays at 3.
        selectedLogMatch = std::clamp(selectedLogMatch + direction, 1, count);
        ScrollTo(matches[selectedLogMatch - 1]);
    }
    txtLogsMatchesCount->SetText(fmt::format("{}/{}", selectedLogMatch, count));
}

/// Brings it to the middle of the view, as far as the list's ends allow.
void DebugLogView::ScrollTo(const Match& match) {
    // The labels may just have got new texts, so their places are only right after a rebuild.
    Layout::Rebuild(*node);
    const float viewHeight = scrollerLogs->node->Height();
    const float range = trLogsContent->Height() - viewHeight;
    if (range <= 0) return;
    const Vec2 place = match.label->node->LocalTo(*trLogsContent, match.label->CharacterPosition(match.character));
    const float fromBottom = place.y - trLogsContent->LocalRect().min.y;
    // 0 is the bottom and 1 the top. With a view of 400 and a content of 1000, a match 500 above
    // the bottom gives (500 - 200) / 600 = 0.5.
    scrollerLogs->SetVerticalNormalizedPosition(Clamp01((fromBottom - viewHeight / 2) / range));
}

} // namespace velmora
