/*
 * Wraps the platform's Facebook service for starting it and logging in. Both calls hand the
 * service a callback that lasts Forever, and leave it to the caller's own callback whether the
 * result still matters to anyone.
 */
#include "account/sign_in/social/FacebookDialogue.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {

void WhenFacebookIsReady(Action onReady) {
    if (Platform::Current().social.IsInitialized()) return onReady();
    const auto onDone = [onReady] {
        // Initialize can end without success, and then onReady is dropped.
        if (!Platform::Current().social.IsInitialized()) return;
        Log::Info("Facebook is initialised");
        onReady();
    };
    Platform::Current().social.Initialize({Forever(), onDone});
}

void LogInToFacebook(Callback<SocialResult> onDone) {
    const auto report = [onDone](const SocialResult& result) {
        // Read before onDone runs, since handling the result may change it. An error nobody awaits
        // is logged without a popup.
        const bool isAwaited = static_cast<bool>(onDone);
        onDone(result);
        if (result.isCancelled || result.error.empty()) return;
        Log::Error("Facebook login failed: {}", result.error);
        if (isAwaited) GUIManager::instance->ShowErrorPopup("Facebook permission denied.");
    };
    Platform::Current().social.LogIn({"email"}, {Forever(), report});
}

bool HasUsableToken(const SocialResult& result) {
    // A token that grants no permissions is turned down as well.
    return result.Succeeded() && result.token && !result.token->permissions.empty();
}

} // namespace velmora
