/*
 * Runs the script's client in a forked child and trades one packet each way for a script line.
 * Execute sends the place and the line, blocks until the child's Reply comes, and copies the
 * handover back into the parent's Run, because the child changes a copy of its own. Quit lets the
 * child end by itself and judges its exit status, while the destructor kills a child that Quit has
 * not reaped.
 */
#include "play/ClientProcess.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "play/Interpreter.h"
#include "script/Failure.h"

namespace velmora {
namespace {

constexpr size_t kLongestLine = 200'000;

// Crosses the channel as raw bytes, so it must stay free of pointers and owned memory.
struct Reply {
    Outcome outcome = Outcome::Crashed;
    Handover handover;
};

/// The child's life. Each message is a place and a line, with a line break between them.
int Serve(Run& run, int channel) {
    Interpreter interpreter(run);
    std::vector<char> buffer(kLongestLine);
    for (ssize_t length; (length = recv(channel, buffer.data(), buffer.size(), 0)) > 0;) {
        const std::string_view message(buffer.data(), length);
        const size_t middle = message.find('\n');
        const Reply reply{interpreter.Execute(message.substr(0, middle), message.substr(middle + 1)), run.handover};
        std::fflush(nullptr);
        send(channel, &reply, sizeof reply, MSG_NOSIGNAL);
    }
    return interpreter.Quit() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

ClientProcess::ClientProcess(Run& run) : run(run) {
    int ends[2];
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0 || (process = fork()) < 0) {
        throw Failure("cannot start the client's process");
    }
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        std::exit(Serve(run, ends[1]));
    }
    // With this end left open here, recv would wait for ever on a child that has crashed.
    close(ends[1]);
    channel = ends[0];
}

ClientProcess::~ClientProcess() {
    if (process > 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    close(channel);
}

Outcome ClientProcess::Execute(const std::string& place, const std::string& line) {
    const std::string message = place + "\n" + line;
    if (message.size() > kLongestLine) throw Failure("{}: the line is too long", place);
    send(channel, message.data(), message.size(), MSG_NOSIGNAL);

    Reply reply;
    if (recv(channel, &reply, sizeof reply, 0) != sizeof reply) return Outcome::Crashed;
    run.handover = reply.handover;
    return reply.outcome;
}

bool ClientProcess::Quit() {
    int status = 0;
    // The child's recv now returns 0, which ends its loop and leads to the game's own quitting.
    shutdown(channel, SHUT_WR);
    waitpid(std::exchange(process, 0), &status, 0);
    return status == 0;
}

} // namespace velmora
