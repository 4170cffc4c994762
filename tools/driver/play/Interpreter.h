#pragma once

#include <string_view>

#include "play/ClientProcess.h"
#include "play/Hand.h"
#include "script/Command.h"

namespace velmora {

/// Carries out the commands of a script on one life of the client, and reports the line that does not hold.
class Interpreter {
public:
    explicit Interpreter(Run& run) : run(run), client(run), hand(client) {}

    Outcome Execute(std::string_view place, std::string_view line);
    bool Quit();
    Client& GetClient() { return client; }

private:
    struct Verb {
        /// Its name, then its arguments; one in brackets may be left out, and one with dots repeated.
        std::string_view usage;
        void (Interpreter::*perform)(const Command&);
    };
    static const Verb kVerbs[];

    void Perform(const Command& command);
    void Report(std::string_view heading, std::string_view reason);
    std::string LastRequests() const;
    std::filesystem::path SavePicture(const std::string& name);
    Vec2 Aim(const Command& command, Hand::Purpose purpose = Hand::Purpose::Tap);

    // Fingers and keys
    void Tap(const Command& command);
    void Drag(const Command& command);
    void Pinch(const Command& command);
    void Press(const Command& command);
    void Move(const Command& command);
    void Release(const Command& command);
    void Scroll(const Command& command);
    void Type(const Command& command);
    void PressKey(const Command& command);
    void Back(const Command& command);
    void RunMonkey(const Command& command);

    // Time and the process
    void Wait(const Command& command);
    void Pause(const Command& command);
    void Restart(const Command& command);
    void Kill(const Command& command);
    void Given(const Command& command);
    void Open(const Command& command);

    // Checks and listings
    void See(const Command& command);
    void Gone(const Command& command);
    void Apart(const Command& command);
    void Whole(const Command& command);
    void Scene(const Command& command);
    void Sent(const Command& command);
    void Unsent(const Command& command);
    void Shot(const Command& command);
    void Fails(const Command& command);
    void Tree(const Command& command);
    void Requests(const Command& command);
    void Stats(const Command& command);

    // The world outside
    void Answer(const Command& command);
    void Delay(const Command& command);
    void Fail(const Command& command);
    void Emit(const Command& command);
    void DropSockets(const Command& command);
    void Service(const Command& command);

    Run& run;
    Client client;
    Hand hand;
    bool isLaunched = false;
    Outcome outcome = Outcome::Held;
};

} // namespace velmora
