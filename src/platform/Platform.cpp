/*
 * Gathers the parts of a device and the services of `standIns` behind one object, which registers
 * itself as the current platform. The constructor takes over the parts and binds the public
 * references to what they hold. From then on `Poll`, `IsBusy` and `WaitForActivity` pass straight
 * on to those parts.
 */
#include "platform/Platform.h"

#include <stdexcept>

#include "platform/Wakeup.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SocketClient.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/stand_ins/StandIns.h"

namespace velmora {

namespace {

Platform* current = nullptr;

} // namespace

// `parts` is declared first in the class, so it is filled before the references that point into
// it. Every pointer followed here must be set, while `giveBackMemory` may be empty.
Platform::Platform(Clock& platformClock, Parts platformParts)
    : parts(std::move(platformParts)),
      clock(platformClock),
      settings(parts.settings),
      device(*parts.device),
      preferences(*parts.preferences),
      credentials(*parts.credentials),
      pictures(*parts.pictures),
      http(*parts.http),
      sockets(*parts.sockets),
      standIns(*parts.standIns),
      serviceCheck(*standIns.serviceCheck),
      social(*standIns.social),
      analytics(*standIns.analytics),
      crashReports(*standIns.crashReports),
      remoteConfig(*standIns.remoteConfig),
      push(*standIns.push),
      attribution(*standIns.attribution),
      video(*standIns.video),
      billing(*standIns.billing),
      notifications(*standIns.notifications),
      review(*standIns.review),
      photoPicker(*standIns.photoPicker),
      shareSheet(*standIns.shareSheet) {
    // A throw here skips the destructor, so `current` still names the first platform.
    if (current) throw std::logic_error("There is a platform already");
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

Platform& Platform::Current() {
    if (!current) throw std::logic_error("There is no platform");
    return *current;
}

bool Platform::Exists() {
    return current != nullptr;
}

void Platform::Poll() {
    device.Poll();
    standIns.Poll();
    pictures.Poll();
    http.Poll();
    sockets.Poll();
}

// Held requests excuse only `http`; a decode or a handshake counts whatever the set holds.
bool Platform::IsBusy(const std::set<uint64_t>& heldRequests) const {
    return http.IsBusy(heldRequests) || pictures.IsBusy() || sockets.IsBusy();
}

void Platform::WaitForActivity(std::chrono::milliseconds limit) {
    parts.wakeup->Wait(limit);
}

void Platform::GiveBackFreeMemory() const {
    if (parts.giveBackMemory) parts.giveBackMemory();
}

} // namespace velmora
