#include "platform/stand_ins/StandIns.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/stand_ins/BillingStandIn.h"
#include "platform/stand_ins/NotificationsStandIn.h"
#include "platform/stand_ins/ReportStandIns.h"
#include "platform/stand_ins/SheetStandIns.h"
#include "platform/stand_ins/SocialStandIn.h"
#include "platform/stand_ins/StartupStandIns.h"
#include "platform/stand_ins/VideoStandIn.h"

namespace velmora {

namespace {

// In the vocabulary this stands for a kind of outcome, not for its own spelling: whatever
// `ParseLong` can read fits it.
constexpr const char* kAnyNumber = "NUMBER";
constexpr const char* kAnyWord = "WORD";

/// docs/platform.md says what each word does.
const std::map<std::string, std::vector<std::string>>& Vocabulary() {
    // A service must be listed here to be scripted at all, since `CheckWords` refuses other names.
    // The lists also supply the text of its error messages.
    static const std::map<std::string, std::vector<std::string>> vocabulary = {
        {"attribution", {"failed", kAnyWord}},
        {"billing", BillingStandIn::Outcomes()},
        {"config", {"failed", "silent", kAnyNumber}},
        {"notification", {"failed", kAnyNumber}},
        {"photos", {"picked", "cancelled", "denied", "damaged"}},
        {"push", {kAnyWord}},
        {"review", {"shown", "unavailable", "failed"}},
        {"services", {"unavailable", "core-failed"}},
        {"share", {"saved", "cancelled"}},
        {"social", {"accepted", "cancelled", "denied", "no-token", "unavailable", "refresh-failed", "graph-failed"}},
        {"video", {"watched", "closed", "failed", "unavailable", "load-failed", "silent"}},
    };
    return vocabulary;
}

void CheckWords(const std::string& service, const std::string& outcome) {
    const auto entry = Vocabulary().find(service);
    if (entry == Vocabulary().end()) {
        std::vector<std::string> names;
        for (const auto& [name, outcomes] : Vocabulary()) names.push_back(name);
        throw std::invalid_argument(fmt::format("no service \"{}\"; there are: {}", service, Join(names, ", ")));
    }
    // For "config" and "12", neither "failed" nor "silent" matches, but the number entry accepts
    // it because `ParseLong` finds a value. A list with `kAnyWord` accepts every outcome.
    const auto fits = [&](const std::string& word) {
        return word == kAnyNumber ? ParseLong(outcome).has_value() : word == kAnyWord || word == outcome;
    };
    if (std::ranges::none_of(entry->second, fits)) {
        throw std::invalid_argument(
            fmt::format("{} has no outcome \"{}\"; it has: {}", service, outcome, Join(entry->second, ", ")));
    }
}

} // namespace

// The class declares `context` ahead of the services, so it is built before them and destroyed
// after them. They are handed a reference to it, which that order keeps valid.
StandIns::StandIns(Clock& clock, StandInSetup setup)
    : context(std::make_unique<StandInContext>(clock, std::move(setup))),
      serviceCheck(std::make_unique<ServiceCheckStandIn>(*context)),
      social(std::make_unique<SocialStandIn>(*context)),
      analytics(std::make_unique<AnalyticsStandIn>(*context)),
      crashReports(std::make_unique<CrashReportsStandIn>(*context)),
      remoteConfig(std::make_unique<RemoteConfigStandIn>(*context)),
      push(std::make_unique<PushStandIn>(*context)),
      attribution(std::make_unique<AttributionStandIn>(*context)),
      video(std::make_unique<VideoStandIn>(*context)),
      billing(std::make_unique<BillingStandIn>(*context)),
      notifications(std::make_unique<NotificationsStandIn>(*context)),
      review(std::make_unique<ReviewStandIn>(*context)),
      photoPicker(std::make_unique<PhotoPickerStandIn>(*context)),
      shareSheet(std::make_unique<ShareSheetStandIn>(*context)) {}

// Defined here because the header only declares `StandInContext`, and `unique_ptr` needs the
// complete type to delete it.
StandIns::~StandIns() = default;

void StandIns::SetPresenter(std::shared_ptr<ServicePresenter> presenter) {
    context->presenter = std::move(presenter);
}

void StandIns::Script(const std::string& service, const std::string& outcome) {
    CheckWords(service, outcome);
    // A number is a tap to be acted on now, so it skips the queue, while "failed" waits there like
    // other outcomes. The cast holds because the constructor puts a `NotificationsStandIn` in this
    // field.
    if (service == "notification" && outcome != "failed") {
        static_cast<NotificationsStandIn&>(*notifications).Tap(outcome);
    } else {
        context->AddOutcome(service, outcome);
    }
}

void StandIns::Poll() {
    context->Poll();
}

} // namespace velmora
