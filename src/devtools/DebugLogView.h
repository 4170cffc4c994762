#pragma once

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// The debug panel's list of the latest log lines, and the search in it.
class DebugLogView : public Component {
public:
    /// Builds the list from the log as it is now.
    void ShowLogs();
    void HideLogs();

private:
    struct Match {
        Ref<Label> label;
        int character;
    };

    void OnCreate() override;

    void OnMaxCountEdited(const std::string& inputText);
    void FindLogs(const std::string& inputText);
    void OnClickNextLog(int direction);
    void ScrollTo(const Match& match);

    PIECE(Label, txtLogsCount);
    PIECE(InputField, inputMaxCount);
    PIECE(InputField, inputSearch);
    PIECE(ScrollView, scrollerLogs);
    PIECE(Node, trLogsContent);
    PIECE(Label, txtLogPrefab);
    PIECE(Node, goLogsMatches);
    PIECE(Label, txtLogsMatchesCount);
    PIECE(Button, btnPreviousLog);
    PIECE(Button, btnNextLog);

    std::vector<std::string> loadedLogs;
    std::vector<Ref<Label>> labels;
    std::vector<Match> matches;
    /// From 1; 0 for none.
    int selectedLogMatch = 0;
};

} // namespace velmora
