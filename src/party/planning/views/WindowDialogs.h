#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/Node.h"

namespace velmora {

/// Dialogs of a step, which lies under the planning window's title and tabs, laid over the window itself: their dim
/// darkens all of it, as any dialog of the window does, and they stand whole between the bars rather than in the
/// step's smaller frame. They still belong to the step: they close when it is hidden, as when she goes on to another
/// step or the window closes, and `Drop` destroys them with it.
class WindowDialogs {
public:
    /// Lifts each dialog to the planning window that holds `step`; outside a window they stay where they are.
    void Lift(const Node& step, std::initializer_list<Node*> dialogs);
    /// Closes at once those of the dialogs lifted that are up, which would otherwise stand over the next step.
    void Close();
    /// Destroys the dialogs lifted, which would otherwise outlive their step.
    void Drop();

private:
    std::vector<Ref<Node>> lifted;
};

} // namespace velmora
