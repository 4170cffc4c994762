#pragma once

#include <SDL.h>
#include <memory>
#include <optional>

#include "platform/Window.h"
#include "platform/desktop/Pillarbox.h"

namespace velmora {

/// A window of SDL's, whose events it turns into the game's. The game is upright, so of a wide window it gets the
/// middle.
class SdlWindow : public Window {
public:
    explicit SdlWindow(const WindowOptions& options);

    Vec2 PixelSize() const override;
    Rect SafeArea() const override { return {{}, PixelSize()}; }
    void Present() override;
    std::vector<InputEvent> PollEvents() override;
    void WaitForEvents(double seconds) override;
    void StartTextInput(const Rect& field) override;
    void StopTextInput() override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;

private:
    struct VideoSystem {
        explicit VideoSystem(bool isOffscreen);
        ~VideoSystem();
    };

    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateMouse(const SDL_Event& event);
    std::optional<InputEvent> TranslateTouch(const SDL_TouchFingerEvent& touch);
    std::optional<InputEvent> TranslateWindow(const SDL_WindowEvent& event);
    Vec2 DrawableSize() const;
    /// The pixels to the left of the game.
    float Margin() const;
    float PixelsPerPoint() const;
    Vec2 ToPixels(int x, int y) const;

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Pillarbox> pillarbox;
    /// The system's id of each finger that is down, at the game's number for it.
    std::vector<std::optional<SDL_FingerID>> fingers;
    Vec2 mousePosition;
    bool isMouseDown = false;
    bool isPaused = false;
    bool isOffscreen;
};

} // namespace velmora
