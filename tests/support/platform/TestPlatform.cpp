#include "support/platform/TestPlatform.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "base/Errors.h"
#include "base/Hashes.h"
#include "base/Strings.h"
#include "platform/Wakeup.h"
#include "platform/pictures/PictureDecoder.h"

namespace velmora {

namespace {

/// Decodes on the main thread, at the next `Poll`.
class FakeDecoder : public PictureDecoder {
public:
    void Decode(std::string bytes, Callback<DecodedPicture&> onDone) override {
        // The bytes are decoded right here; only the callback waits for the poll.
        jobs.emplace_back(DecodePicture(bytes), std::move(onDone));
    }

    void Poll() override {
        // The list is emptied before the callbacks run, so a callback that asks for another
        // picture adds to a fresh list, served by the next poll.
        for (auto& job : std::exchange(jobs, {})) Guarded("picture handler", [&] { job.second(job.first); });
    }

    bool IsBusy() const override { return false; }

private:
    std::vector<std::pair<DecodedPicture, Callback<DecodedPicture&>>> jobs;
};

Platform::Parts FakeParts(Clock& clock) {
    const Settings settings;
    const auto device = std::make_shared<FakeDevice>();
    const std::filesystem::path& folder = device->folder.Path();
    std::filesystem::create_directory(device->TemporaryCacheFolder());
    const StandInSetup setup{device->Id(), settings.assetsUrl, folder,
                             [pictures = folder / "pictures"] { return pictures; }, std::make_shared<Preferences>()};
    return {.settings = settings,
            .wakeup = std::make_shared<Wakeup>(),
            .device = device,
            .preferences = std::make_shared<Preferences>(),
            .credentials = std::make_shared<Credentials>(),
            .pictures = std::make_shared<FakeDecoder>(),
            .http = std::make_shared<FakeHttp>(),
            .sockets = std::make_shared<FakeSockets>(),
            .standIns = std::make_shared<StandIns>(clock, setup)};
}

// Reads one JSON record per line and skips those without the key. A file that does not exist yet
// gives an empty list.
std::vector<Json> LinesWith(std::string_view key, const std::filesystem::path& path) {
    std::vector<Json> records;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (const Json record = Json::Parse(line); record.Has(key)) records.push_back(record);
    }
    return records;
}

} // namespace

std::string FakeHttp::Exchange::Field(std::string_view name) const {
    if (!request.form) return {};
    for (const FormField& field : *request.form) {
        if (field.name == name) return field.value;
    }
    return {};
}

void FakeHttp::Exchange::Answer(std::string body, int status) {
    Complete({.status = status, .body = std::move(body)});
}

void FakeHttp::Exchange::Fail(HttpResponse::State state) {
    Complete({.state = state, .error = state == HttpResponse::State::Error ? "Couldn't connect to server" : ""});
}

void FakeHttp::Exchange::Complete(HttpResponse response) {
    // The first completion wins: an abort after an answer, or a second answer, delivers nothing.
    if (std::exchange(isCompleted, true)) return;
    if (response.state == HttpResponse::State::Finished) {
        if (response.finalUrl.empty()) response.finalUrl = request.url;
        if (request.decodesPicture && !response.picture) {
            const std::string digest = Sha1(response.body);
            // A body whose digest matches the picture already on show is not decoded again; the
            // response then carries an empty picture marked as shown.
            const bool isShown = !request.shownPicture.empty() && digest == request.shownPicture;
            response.picture = isShown ? DecodedPicture{} : DecodePicture(response.body);
            response.picture.digest = digest;
            response.picture.isShown = isShown;
        }
    }
    deliver(std::move(response));
}

FakeHttp::Exchange& FakeHttp::Waiting(std::string_view urlPart) {
    for (Exchange& exchange : sent) {
        if (!exchange.isCompleted && Contains(exchange.request.url, urlPart)) return exchange;
    }
    throw std::runtime_error("no request is waiting for " + std::string(urlPart));
}

HttpClient::RequestId FakeHttp::Send(HttpRequest request, Callback<HttpResponse&> onDone) {
    Exchange& exchange = sent.emplace_back(Exchange{std::move(request)});
    // Set before the server sees the exchange, because the server may answer at once. Even then
    // the handler only runs in a later poll, after the caller has its id.
    exchange.deliver = [this, onDone](HttpResponse response) {
        completions.emplace_back([onDone, response = std::move(response)]() mutable { onDone(response); });
    };
    // Ids are positions counted from 1, so the first request gets 1 and 0 names none. The id is
    // taken before the server runs, since a request sent from there would raise the size.
    const RequestId id = sent.size();
    if (server) server(exchange);
    return id;
}

void FakeHttp::Abort(RequestId id) {
    // The aborted request's handler still hears of it, at the next poll.
    if (id > 0 && id <= sent.size()) sent[id - 1].Fail(HttpResponse::State::Aborted);
}

void FakeHttp::Poll() {
    for (const auto& completion : std::exchange(completions, {})) {
        // Counted before the handler runs, so the handler no longer finds its own request pending.
        // An answered request stays pending until here: 3 sent, 2 answered and 1 delivered leaves
        // 2.
        ++deliveredCount;
        Guarded("request handler", completion);
    }
}

void FakeSocket::Accept() {
    isOpen = true;
    onConnect();
}

void FakeSocket::Drop() {
    // Only an open socket signals a disconnect, so dropping twice signals once.
    if (std::exchange(isOpen, false)) onDisconnect();
}

void FakeSocket::Push(const std::string& event, const Json& payload) {
    onEvent(event, payload.IsAbsent() ? Json(nullptr) : payload);
}

void FakeSocket::Close() {
    // Cleared before the drop, so that anything the disconnect handler emits is no longer
    // recorded.
    isWanted = false;
    Drop();
}

void FakeSocket::Emit(const std::string& event, std::vector<Json> arguments) {
    // Depends on `Open`, not on `Accept`: events emitted before the server accepts are recorded
    // too.
    if (isWanted) emitted.push_back({event, std::move(arguments)});
}

std::shared_ptr<SocketConnection> FakeSockets::Create(SocketOptions options) {
    // The list keeps a share of the socket, so a test can still reach it after the caller lets go.
    const auto socket = created.emplace_back(std::make_shared<FakeSocket>());
    socket->options = std::move(options);
    return socket;
}

bool FakeDevice::OpenUrl(const std::string& url, std::function<void()> whenGivenUp) {
    // A refused link is not recorded, and its callback is not kept.
    if (!canOpenUrls) return false;
    openedUrls.push_back(url);
    onGivenUp = std::move(whenGivenUp);
    return true;
}

TestPlatform::TestPlatform() : TestPlatform(std::make_shared<ManualClock>()) {}

TestPlatform::TestPlatform(std::shared_ptr<ManualClock> newClock) : TestPlatform(*newClock) {
    // Until this line the parameter keeps the clock alive for the delegated constructor, which
    // takes it by reference.
    ownClock = std::move(newClock);
}

// The casts rely on `FakeParts` making exactly these types; a part changed there must change here
// as well.
TestPlatform::TestPlatform(ManualClock& sharedClock)
    : Platform(sharedClock, FakeParts(sharedClock)),
      manualClock(sharedClock),
      fakeDevice(static_cast<FakeDevice&>(device)),
      fakeHttp(static_cast<FakeHttp&>(http)),
      fakeSockets(static_cast<FakeSockets&>(sockets)) {}

std::vector<Json> TestPlatform::AnalyticsEvents() const {
    return LinesWith("event", fakeDevice.folder.Path() / "analytics.jsonl");
}

std::vector<Json> TestPlatform::CrashReportsMade() const {
    return LinesWith("message", fakeDevice.folder.Path() / "crash-reports.jsonl");
}

} // namespace velmora
