#pragma once

#include <sys/types.h>

#include <string>

#include "play/Run.h"

namespace velmora {

/// What became of a line.
enum class Outcome { Held, Failed, Restart, Kill, Crashed };

/// The client in a child process, which is fed a script line by line. A restart is then a true one, with no static
/// state left over, and a crash can still be reported with its line.
class ClientProcess {
public:
    explicit ClientProcess(Run& run);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    /// `place` names the line in the report of a failure, which the child prints.
    Outcome Execute(const std::string& place, const std::string& line);

    /// Lets the game quit. False if the process then ends badly, as it does after a sanitizer report.
    bool Quit();

private:
    Run& run;
    pid_t process = 0;
    int channel = -1;
};

} // namespace velmora
