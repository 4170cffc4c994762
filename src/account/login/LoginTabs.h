#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

class Login;
class LoginHeaderButton;
class StartupServices;

/// The two sides of the login screen, and the header that fades from one to the other.
class LoginTabs : public Component {
public:
    enum class Tab { CreateLady, Login };

    /// At once, ending any fade.
    void Show(Tab tab);
    void HideBoth();
    bool IsCreateLadyShown() const { return createLadyCanvas->IsActive(); }

private:
    void OnCreate() override;
    void OnHeaderPlayNowClicked();
    void OnHeaderLoginClicked();

    Routine FadeTo(Tab tab);
    /// From 0, all create-lady, to 1, all login.
    void Blend(float loginShare);

    PIECE(Login, login);
    PIECE(StartupServices, startupServices);
    PIECE(Graphic, headerContainer);
    PIECE(LoginHeaderButton, btnHeaderGuest);
    PIECE(LoginHeaderButton, btnHeaderLogin);
    PIECE(Node, headerActiveLine);
    PIECE(Group, loginCanvas);
    PIECE(Group, createLadyCanvas);
    PIECE(Graphic, imgOverlay);
    PROPERTY(Color, showLadyHeaderColor, {});
    PROPERTY(float, fadeSeconds, 0.15f);
    RoutineHandle HeaderRoutine;
    bool IsOnLogin = false;
};

} // namespace velmora
