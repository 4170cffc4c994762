/*
 * A screen that turns input, network answers and life-cycle events into label text. Taps, touches
 * and replies overwrite the status label through Say, so it shows only the latest event. Starts
 * and quits go through Count into the stored preferences and have a label of their own, so they
 * can be compared across runs.
 */
#include "core/net/GameSocketManager.h"
#include "core/net/TapGuard.h"
#include "core/net/WebCom.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "platform/Platform.h"

namespace velmora {

/// Says on a label whatever has just happened to it, so that journeys can test the driver itself.
class DriverPlayground : public Component {
    void OnCreate() override {
        btnAsk->onClick.Connect(this, &DriverPlayground::Ask);
        btnConnect->onClick.Connect(this, &DriverPlayground::Connect);
        btnPicture->onClick.Connect(this, &DriverPlayground::LoadPicture);
        for (size_t index = 0; index < row.size(); ++index) {
            // The index is captured by value, so each button keeps its own number after the loop
            // has ended.
            row[index]->onClick.Connect(this, [this, index] { Say(fmt::format("Tapped {}", index)); });
        }
        Count("starts");
    }

    void OnFrame() override {
        if (Input::KeyDown(Key::Escape)) Say("Back");
        // Reports only while exactly two fingers are down. Dividing by the scale factor turns
        // screen pixels into interface units: 300 pixels at a factor of 2 read as "150 apart".
        if (const auto& touches = Input::Touches(); touches.size() == 2) {
            Say(fmt::format("Fingers {:.0f} apart",
                            Distance(touches[0].position, touches[1].position) / Screen::ScaleFactor()));
        }
    }

    void OnResume() override { Say("Resumed"); }
    void OnQuit() override { Count("quits"); }

    // "Asking" stays on the label until the request ends in one of three texts: the dollars from
    // the answer, "Timed out" for a network error or "Failed" for any other error.
    void Ask() {
        Say("Asking");
        WebCom::instance->Request(
            this, "player/get/stats", {{"note", inputName->Text()}},
            [this](const Json& answer) { Say(fmt::format("{} dollars", answer["dollars"].AsInt())); },
            {.onFail = {this,
                        [this](const WebComError& error) { Say(error.isNetworkError ? "Timed out" : "Failed"); }}});
    }

    // Subscribing has to wait for the connection, so it is passed on as a callback and not called
    // here.
    void Connect() {
        GameSocketManager& socket = *GameSocketManager::Instance;
        socket.GetSocketConnectionData();
        socket.WhenConnected({this, &DriverPlayground::Subscribe});
    }

    void Subscribe() {
        // Joins the room first, then listens for its "news" events and shows their text.
        GameSocketManager::Instance->JoinSocketRoom("playground");
        GameSocketManager::Instance->SubscribeGuildEvent(
            "news", {this, [this](const Json& news) { Say(news["text"].Text()); }});
    }

    void LoadPicture() {
        WebCom::instance->TextureRequest(this, "img/layout/" + inputName->Text(),
                                         [this](const SpritePtr& sprite) { picture->SetSprite(sprite); });
    }

    // Adds one to the stored counter, then reads both counters back for the label, so a start also
    // shows the quits of earlier runs.
    void Count(const std::string& key) {
        Preferences& preferences = Platform::Current().preferences;
        preferences.SetInt(key, preferences.GetInt(key) + 1);
        txtStarts->SetText(
            fmt::format("{} starts, {} quits", preferences.GetInt("starts"), preferences.GetInt("quits")));
    }

    void Say(const std::string& text) { txtStatus->SetText(text); }

    PIECE(Label, txtStatus);
    PIECE(Label, txtStarts);
    PIECE(InputField, inputName);
    PIECE(Button, btnAsk);
    PIECE(Button, btnConnect);
    PIECE(Button, btnPicture);
    PIECE(Image, picture);
    PIECES(Button, row);
};

REGISTER_COMPONENT(DriverPlayground);

/// A button that waits for what never comes: the screen is dead, although nothing covers it.
class DriverDeadButton : public Component {
    void OnCreate() override {
        btnDead->onClick.Connect(this, [this] {
            // The first tap sets the guard and nothing in this class clears it, so later taps
            // return at once. Neither path changes anything on the screen.
            if (isButtonClicked) return;
            isButtonClicked.Set();
        });
    }

    PIECE(Button, btnDead);
    TapGuard isButtonClicked;
};

REGISTER_COMPONENT(DriverDeadButton);

} // namespace velmora
