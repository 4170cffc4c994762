#pragma once

#include <string>

#include "base/Json.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// One of the server's notices, usually on "Prefabs/InformPopups/Parts/Frame". As it closes, it asks for the next.
class Notice : public Component, public Receiver<ServerNotice> {
public:
    void Receive(const ServerNotice& notice) override { Show(notice.data); }
    /// Throws when the notice is malformed, and then leaves nothing on screen.
    void Show(const Json& informPopupData);
    /// What its closing buttons do.
    virtual void Hide();

protected:
    virtual void Fill(const Json& data) = 0;
    void OnCreate() override;

    /// Fades out for good, and then runs `onGone`. Only the first call counts; the others return false.
    bool Close(Action onGone = {});
    bool IsHiding() const { return isHiding; }

    PIECE(PopupController, popupController);

private:
    OPTIONAL_PIECE(Button, btnClose);
    OPTIONAL_PIECE(Button, btnOk);
    PROPERTY(std::string, fanfare, "");
    bool isHiding = false;
};

} // namespace velmora
