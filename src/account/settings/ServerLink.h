#pragma once

#include <string>

#include "engine/ui/controls/Button.h"

namespace velmora {

/// Makes its button open one of the pages that the server names.
class ServerLink : public Component {
private:
    void OnCreate() override;

    PIECE(Button, button);
    /// "help", "terms", "privacy", "blog" or a social network.
    PROPERTY(std::string, page, {});
};

} // namespace velmora
