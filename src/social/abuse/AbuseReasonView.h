#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A part of what is reported, on the report's first page; it shows the reason given for it.
class AbuseReasonView : public Component {
public:
    void Select(bool select, const std::string& reasonText);

    PROPERTY(std::string, id, "");
    PIECE(Button, button);

private:
    void OnCreate() override { Select(false, ""); }

    PIECE(Node, goArrowIcon);
    PIECE(Node, goCheckIcon);
    PIECE(Label, txtOption);
};

/// One of the server's reasons.
class AbuseOptionView : public Component {
public:
    void Bind(const std::string& value, const std::string& text);
    void Select(bool select) { goCheckmark->SetActive(select); }

    std::string Id;
    std::string Description;
    PIECE(Button, button);

private:
    PIECE(Label, txtDescription);
    PIECE(Node, goCheckmark);
};

} // namespace velmora
