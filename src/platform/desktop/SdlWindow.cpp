/*
 * Opens a window with an OpenGL ES 3 context through SDL and turns SDL's events into the game's.
 * Positions handed to the game are in pixels from the picture's lower left corner with y upwards,
 * while SDL counts from the window's upper left, partly in points and partly in fractions. On a
 * window that is too wide, the game draws at the left and `Present` moves the picture to the
 * middle, so input has the same margin taken off. Translating an event also updates the state of
 * mouse, fingers and pause, on which the meaning of later events depends.
 */
#include "platform/desktop/SdlWindow.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace velmora {

namespace {

using Phase = PointerEvent::Phase;

/// Leaves room for the title bar.
constexpr float kLargestShareOfDesktop = 0.92f;
/// Width over height: a tablet's.
constexpr float kWidestShape = 0.75f;
constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 400;

// SDL keeps its latest error message, so this has to follow the failed call before another SDL
// call replaces it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Point OpeningSize(const WindowOptions& options) {
    SDL_Rect desktop{};
    if (options.isOffscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {options.width, options.height};
    // One scale for both sides keeps the shape, and the 1 keeps the window from growing. A window
    // of 1080 by 1920 on a usable desktop of 1920 by 1040 is scaled by 0.498, to 538 by 956.
    const float scale = std::min({1.0f, kLargestShareOfDesktop * desktop.w / options.width,
                                  kLargestShareOfDesktop * desktop.h / options.height});
    return {static_cast<int>(options.width * scale), static_cast<int>(options.height * scale)};
}

KeyModifiers ToModifiers(unsigned state) {
    return {.shift = (state & KMOD_SHIFT) != 0, .control = (state & KMOD_CTRL) != 0, .alt = (state & KMOD_ALT) != 0};
}

Key ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        default: return Key::Other;
    }
}

KeyEvent ToKeyEvent(const SDL_KeyboardEvent& event) {
    // On a keyboard without Latin letters, the shortcuts lie where they do on a Latin one.
    const SDL_Keysym& symbol = event.keysym;
    const bool isLetterKey = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    // A Cyrillic letter on the C key has the code 1089, above SDLK_DELETE at 127, so it is
    // replaced by SDLK_a + 2, which is SDLK_c. Latin layouts with other positions keep their own
    // letters, as those codes lie below 127. Codes with the scancode bit stand for keys without a
    // character and are left alone.
    const SDL_Keycode code = isLetterKey && symbol.sym > SDLK_DELETE && !(symbol.sym & SDLK_SCANCODE_MASK)
                                 ? SDLK_a + (symbol.scancode - SDL_SCANCODE_A)
                                 : symbol.sym;
    return {ToKey(code), event.type == SDL_KEYDOWN, event.repeat != 0, ToModifiers(symbol.mod)};
}

// Takes over a string that SDL allocated and frees it once the result has been copied. Null
// becomes an empty string.
std::string TakeText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> release(text, SDL_free);
    return text ? text : "";
}

} // namespace

SdlWindow::VideoSystem::VideoSystem(bool isOffscreen) {
    if (isOffscreen) {
        // The hints have to be set before SDL_InitSubSystem, which picks the driver. The override
        // priority makes this one win over an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this, SDL would turn an interrupt or termination signal into a quit event
        // instead of letting it end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would fall back to a window that nobody can see.
        const bool hasX11 = std::getenv("DISPLAY");
        const bool hasWayland = std::getenv("WAYLAND_DISPLAY");
        if (!hasX11 && !hasWayland) throw std::runtime_error("There is no display to open a window on");
        // SDL tries the drivers in this order, so Wayland is used when X11 does not work.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    }
    // Otherwise a touch would arrive twice, as a finger and as a made-up mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then come whole as SDL_TEXTEDITING_EXT, which `Translate` handles, instead
    // of being cut to the fixed buffer of SDL_TEXTEDITING.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot use the display");
}

SdlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are destroyed in reverse order: the pillarbox while the context still exists, then the
// context, the window and last the video system. The same holds for those already made when a step
// here throws.
SdlWindow::SdlWindow(const WindowOptions& options) : video(options.isOffscreen), isOffscreen(options.isOffscreen) {
    // The attributes shape the window as well as the context, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const SDL_Point size = OpeningSize(options);
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) Fail("Cannot open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("Cannot start OpenGL ES 3");

    if (!options.isOffscreen) {
        SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
        // This needs a current context, which SDL_GL_CreateContext has just made. Without a
        // pillarbox, an offscreen window gives the game its full width.
        pillarbox.emplace();
    }
    // A visible window waits for the display's refresh on each swap; an offscreen one runs as fast
    // as it can.
    SDL_GL_SetSwapInterval(options.isOffscreen ? 0 : 1);
    // SDL may start text input along with the video system, so it is turned off until a field asks
    // for it.
    SDL_StopTextInput();
}

Vec2 SdlWindow::PixelSize() const {
    const Vec2 size = DrawableSize();
    // A drawable area of 1600 by 1000 gives a picture of 750 by 1000 and a `Margin` of 425. One of
    // 600 by 1000 is narrow enough to be used whole.
    return pillarbox ? Vec2{std::min(size.x, std::floor(size.y * kWidestShape)), size.y} : size;
}

float SdlWindow::Margin() const {
    return std::floor((DrawableSize().x - PixelSize().x) / 2);
}

Vec2 SdlWindow::DrawableSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void SdlWindow::Present() {
    // The picture can be narrower than the window only if there is a pillarbox, so the pointer
    // needs no check of its own.
    if (const Vec2 size = PixelSize(); size.x < DrawableSize().x) {
        pillarbox->Centre(static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(Margin()));
    }
    SDL_GL_SwapWindow(window.get());
    // An offscreen window's swap does nothing. A software renderer would then keep each frame's work in its queue, and
    // hold what it uses, until something else made it draw; a visible window's swap finishes the frame.
    if (isOffscreen) glFinish();
}

std::vector<InputEvent> SdlWindow::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a counterpart in the game are dropped here, though some of them have
        // changed the window's state.
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

void SdlWindow::WaitForEvents(double seconds) {
    // The null leaves the event in the queue for `PollEvents`. Rounding up turns 0.4 milliseconds
    // into 1; rounded down to 0, the wait would return at once and the caller would spin.
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void SdlWindow::StartTextInput(const Rect& field) {
    const auto points = [&](float pixels) { return static_cast<int>(pixels / PixelsPerPoint()); };
    // SDL wants points from the window's top, so the field's upper edge is measured down from the
    // picture's height. With 2 pixels to a point and a margin of 100, a field at x 50 starts at
    // point 75.
    const SDL_Rect area{points(Margin() + field.min.x), points(PixelSize().y - field.max.y), points(field.Width()),
                        points(field.Height())};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlWindow::StopTextInput() {
    SDL_StopTextInput();
}

std::string SdlWindow::ClipboardText() const {
    return TakeText(SDL_GetClipboardText());
}

void SdlWindow::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateMouse(event);
        case SDL_MOUSEWHEEL:
            // The wheel event is given the last known mouse position, which `TranslateMouse`
            // keeps.
            return WheelEvent{
                mousePosition, {event.wheel.preciseX, event.wheel.preciseY}, ToModifiers(SDL_GetModState())};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TranslateTouch(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ToKeyEvent(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_TEXTEDITING: return CompositionEvent{event.edit.text, event.edit.start};
        // Unlike the plain editing event, this one hands over a string that the receiver must
        // free.
        case SDL_TEXTEDITING_EXT: return CompositionEvent{TakeText(event.editExt.text), event.editExt.start};
        case SDL_WINDOWEVENT: return TranslateWindow(event.window);
        case SDL_QUIT: return WindowEvent{WindowEvent::Kind::QuitRequested};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlWindow::TranslateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        mousePosition = ToPixels(event.motion.x, event.motion.y);
        return PointerEvent{isMouseDown ? Phase::Move : Phase::Hover, 0, mousePosition};
    }
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // A press while already down, or a release while up, changes nothing and is dropped, such as
    // the release after a lost focus has cancelled the press. Other buttons are ruled out first
    // and leave `isMouseDown` alone.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(isMouseDown, isDown) == isDown) return std::nullopt;
    mousePosition = ToPixels(event.button.x, event.button.y);
    return PointerEvent{isDown ? Phase::Down : Phase::Up, 0, mousePosition};
}

std::optional<InputEvent> SdlWindow::TranslateTouch(const SDL_TouchFingerEvent& touch) {
    // A touchpad's fingers move the mouse, and are not on the picture.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;

    auto slot = std::ranges::find(fingers, std::optional(touch.fingerId));
    if (slot == fingers.end()) {
        // A move or release of a finger whose press was not seen has no number, and is ignored.
        if (touch.type != SDL_FINGERDOWN) return std::nullopt;
        // The lowest free number is taken, and the other fingers keep theirs. If fingers 0 and 1
        // are down and 0 lifts, finger 1 stays 1 and the next one to land becomes 0.
        slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = touch.type == SDL_FINGERUP ? std::nullopt : std::optional(touch.fingerId);

    // The slot was emptied just above if the finger lifted, so an empty slot means Up.
    const Phase phase = touch.type == SDL_FINGERDOWN ? Phase::Down : *slot ? Phase::Move : Phase::Up;
    // Touches come as fractions of the whole window, with y downwards. In a window of 1600 by
    // 1000, (0.5, 0.25) becomes (800, 750), less the margin of 425 gives (375, 750), the middle of
    // the 750 wide picture. A touch in the margin lands outside the picture, at the left with a
    // negative x.
    const Vec2 position = Vec2{touch.x, 1 - touch.y} * DrawableSize() - Vec2{Margin(), 0};
    return PointerEvent{phase, static_cast<int>(slot - fingers.begin()), position};
}

std::optional<InputEvent> SdlWindow::TranslateWindow(const SDL_WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::Resized};
        case SDL_WINDOWEVENT_EXPOSED: return WindowEvent{Kind::Exposed};
        case SDL_WINDOWEVENT_MINIMIZED:
            // The exchange lets Paused through once, however often the system reports the window
            // as minimized.
            if (std::exchange(isPaused, true)) return std::nullopt;
            return WindowEvent{Kind::Paused};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Several of these events can follow one another when a window comes back. The first
            // after a pause gives Resumed, and the others give nothing.
            if (!std::exchange(isPaused, false)) return std::nullopt;
            return WindowEvent{Kind::Resumed};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release would go to another window.
            if (!std::exchange(isMouseDown, false)) return std::nullopt;
            return PointerEvent{Phase::Cancel, 0, mousePosition};
        default: return std::nullopt;
    }
}

float SdlWindow::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // On a dense display, a window of 800 points with 1600 pixels gives 2. A width of 0 gives 1
    // instead of a division by zero.
    return width > 0 ? DrawableSize().x / width : 1;
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
    const float scale = PixelsPerPoint();
    // With 2 pixels to a point, a window of 1600 by 1000 pixels and a margin of 425, the point
    // (400, 125) becomes (375, 750).
    return {x * scale - Margin(), PixelSize().y - y * scale};
}

} // namespace velmora
