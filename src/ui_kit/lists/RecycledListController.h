#pragma once

#include <functional>
#include <vector>

#include "ui_kit/lists/RecycledListBase.h"

namespace velmora {

/// The records of a long list, and the delegate of the scroller that shows them. It is a member of its screen:
///
///     members.Initiate<MemberRow>(membersList);
///     members.Show(ParseMembers(answer));
///
/// Each `View` in the cell template shows one record, so a cell with three of them makes a grid of three columns.
/// A list whose scroller grows upward (`growsUpward="true"`) is a chat's: its newest record is its last, at the bottom.
template <class T>
class RecycledListController : public RecycledListBase {
public:
    template <class View>
    using Filler = std::function<void(View& view, T& record)>;

    /// Starts with no records. Without `fill`, a view gets `Populate(record)`.
    template <class View>
    void Initiate(ListView* list, Filler<View> fill = Populate<View>) {
        listView = list;
        Initiate<View>(listView->scroller, listView->cellTemplate, std::move(fill));
    }

    template <class View>
    void Initiate(RecyclingScroller* list, CellView* pattern, Filler<View> fill = Populate<View>) {
        data.clear();
        fillView = [fill = std::move(fill)](Component& view, T& record) { fill(static_cast<View&>(view), record); };
        Attach(list, pattern, [](const Node& cell) {
            const std::vector<View*> views = cell.GetAllInChildren<View>(Search::All);
            return std::vector<Component*>(views.begin(), views.end());
        });
    }

    /// Replaces the records, ends the loading state and goes to the start, or to the end of a list that grows upward.
    void Show(std::vector<T> records) {
        data = std::move(records);
        scroller->ReloadData(scroller->GrowsUpward() ? 1 : 0);
        SetLoading(false);
    }

    /// Adds records and ends the loading state; the view stays where it is. A list that grows upward and showed its
    /// end goes on showing it, with the new rows.
    void Append(std::vector<T> records) {
        const bool followsEnd = scroller->GrowsUpward() && scroller->IsAtEnd();
        std::ranges::move(records, std::back_inserter(data));
        isLoading = false;
        ReloadData(followsEnd ? ListEnd::End : ListEnd::Start);
    }

    /// Adds records before the first, as older messages come in above a chat, and ends the loading state. The rows in
    /// view stay where they are.
    void Prepend(std::vector<T> records) {
        data.insert(data.begin(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
        isLoading = false;
        ReloadData(ListEnd::End);
    }

    /// Empties the list and shows the spinner, until `Show`.
    void ShowLoading() {
        ClearAndReloadData();
        SetLoading(true);
    }

    /// The cells stay until the next reload.
    void ClearData() { data.clear(); }
    void ClearAndReloadData() {
        data.clear();
        scroller->ReloadData(0);
    }

    /// A view that has a button on its own node was tapped; with a copy of its record.
    Signal<T> onClick;

    /// Call `ReloadData` after changing it.
    std::vector<T> data;

    /// The filler of a view that fills itself.
    template <class View>
    static void Populate(View& view, T& record) {
        view.Populate(record);
    }

private:
    int Count() const override { return static_cast<int>(data.size()); }
    void Fill(Component& view, int index) override { fillView(view, data[index]); }
    void OnClick(int index) override { onClick(T(data[index])); }

    Filler<Component> fillView;
};

} // namespace velmora
