/*
 * Runs a sandbox server as a child Node process and drives it with JSON commands over loopback.
 * The constructor reads the server's address from its first line of output, and the later calls go
 * through `Control`, which turns a bad answer into an exception. One pipe carries that output, and
 * the other is the lifeline that is held open until `Stop`.
 */
#include "support/base/Sandbox.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <fmt/format.h>

#include "base/Strings.h"

namespace velmora {
namespace {

/// Programs are built in build/PRESET/, whatever folder they are run from.
std::filesystem::path ProjectFolder() {
    // The three parents drop the program's name, the preset and `build`.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
}

/// Reads to the end of the stream, or to the first read that ends in `last`, and closes the file.
std::string Drain(int file, std::optional<char> last = {}) {
    std::string text;
    char buffer[16384];
    // An empty `last` is unequal to any character, so reading then goes on to the end of the
    // stream.
    while (text.empty() || text.back() != last) {
        const ssize_t count = read(file, buffer, sizeof buffer);
        if (count <= 0) break;
        text.append(buffer, count);
    }
    close(file);
    return text;
}

/// One HTTP/1.0 exchange on loopback, apart from the game's own client, which is what is being tested.
std::string Post(const std::string& origin, const std::string& path, const std::string& body) {
    const auto port = static_cast<uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)));
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const std::string request = fmt::format(
        "POST {} HTTP/1.0\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path, body.size(), body);

    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A failed connection is not reported here: the read then brings nothing, and the missing end
    // of the head raises the error below.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // With this flag, a closed connection gives an error instead of a SIGPIPE, which would end
        // the test program.
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    }
    const std::string response = Drain(connection);
    const size_t headEnd = response.find("\r\n\r\n");
    if (headEnd == std::string::npos) throw std::runtime_error("The sandbox does not answer");
    return response.substr(headEnd + 4);
}

} // namespace

Sandbox::Sandbox(const std::string& player) {
    int input[2];
    int output[2];
    // Close-on-exec keeps the child from inheriting the lifeline's write end, with which its own
    // input would never end. The copies made by dup2 lose the flag, so its standard streams stay
    // open.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    lifeline = input[1];

    std::string main = ProjectFolder() / "sandbox/main.js";
    std::string playerFlag = "--player=" + player;
    std::string clockFlag = fmt::format("--clock={}", kStartTime);
    const char* arguments[] = {"node",        main.c_str(), playerFlag.c_str(), clockFlag.c_str(), "--port=0",
                               "--until-eof", nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawnp(&process, "node", &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    // Left open here, this end would keep the read below waiting forever if the child exited
    // without a line.
    close(output[1]);

    origin = Trim(Drain(output[0], '\n'));
    if (!origin.starts_with("http://")) {
        // A constructor that throws gets no destructor call, so the child must be ended here.
        Stop();
        throw std::runtime_error("The sandbox did not start");
    }
}

Sandbox::~Sandbox() {
    Stop();
}

void Sandbox::Stop() {
    close(lifeline);
    // With 0, `kill` would signal this program's own process group.
    if (process <= 0) return;
    kill(process, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(process, nullptr, 0);
}

Json Sandbox::Control(const std::string& command, Json::Object arguments) const {
    Json answer = Json::Parse(Post(origin, "/control/" + command, Json(std::move(arguments)).Serialize()));
    // Read as nothing, a journal that cannot be read would pass every check and excuse no error.
    if (!answer.HasValue()) throw std::runtime_error(fmt::format("The sandbox's answer to \"{}\" is no JSON", command));
    if (answer.Has("error")) throw std::runtime_error(answer["error"].Text());
    return answer;
}

void Sandbox::Answer(const std::string& route, const std::string& body) const {
    Control("script", {{"route", route}, {"answer", body}});
}

void Sandbox::Fail(const std::string& route, const std::string& failure) const {
    Control("script", {{"route", route}, {"fail", failure}});
}

Json::List Sandbox::Requests(int since) const {
    return Control("requests", {{"since", since}}).Items();
}

} // namespace velmora
