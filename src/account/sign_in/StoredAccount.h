#pragma once

#include <optional>

#include "account/sign_in/SignInMethod.h"

/// What the device remembers of the player's account. Secrets lie in the credential store, flags in the preferences.
namespace velmora::StoredAccount {

/// The way to sign in without asking, if there is one.
std::optional<SignInMethod> Method();
/// Stores that way in place of any other. An Apple one without a secret keeps the stored Apple values.
void Remember(const SignInMethod& method);
/// Takes that way out of those that `Method` gives.
void Forget(SignInKind kind);

bool UsesFacebook();
bool IsGuest();
void MarkAsGuest(const std::string& email);
void MarkAsRegistered();
/// Keeps a guest's user name and password as the last guest's, since she does not know them. False if there are none.
bool SetGuestAside();
std::optional<UserAndPassword> LastGuest();

} // namespace velmora::StoredAccount
