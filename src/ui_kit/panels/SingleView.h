#pragma once

#include <string_view>

#include "engine/templates/Templates.h"

namespace velmora {

/// The view that `instance` refers to; when there is none in `parent`, a new and inactive one from the template.
template <class View>
Ref<View> SingleView(Ref<View>& instance, std::string_view path, Node* parent) {
    // One that closed with the panels in this very frame is still alive, but no longer among them.
    if (!instance || instance->node->Parent() != parent) {
        const Ref<Node> root = Templates::CreateInactive(path, parent);
        instance = root->Get<View>();
    }
    return instance;
}

} // namespace velmora
