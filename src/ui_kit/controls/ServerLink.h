#pragma once

#include <string>

#include "engine/ui/controls/Button.h"

namespace velmora {

/// Makes its button open one of the pages that the server names.
class ServerLink : public Component {
public:
    /// Opens the page in the device's browser: "help", "terms", "privacy", "blog" or a social network.
    static void Open(const std::string& page);
    /// Opens a page that the server sent in an answer, in the same way.
    static void OpenAddress(const std::string& url);

private:
    void OnCreate() override;

    PIECE(Button, button);
    PROPERTY(std::string, page, {});
};

} // namespace velmora
