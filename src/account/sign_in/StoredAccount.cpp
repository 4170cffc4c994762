/*
 * Keeps one way of signing in on the device, spread over the credential store and the preferences.
 * Remember writes the new way and forgets the other kinds, and Method finds the way again from the
 * keys that are present. The guest flag and the last guest's pair live apart from this, so
 * forgetting a password leaves both in place. Flags count by their presence, and their value is
 * not looked at.
 */
#include "account/sign_in/StoredAccount.h"

#include "platform/Platform.h"

namespace velmora::StoredAccount {
namespace {

/// The names under which two values that belong together are stored.
struct KeyPair {
    const char* user;
    const char* secret;
};

constexpr KeyPair kPasswordKeys{"username", "password"};
constexpr KeyPair kLastGuestKeys{"lastGuestUsername", "lastGuestPassword"};
// These outlive Forget, which removes just the flag; without the flag, Method ignores them.
constexpr KeyPair kAppleKeys{"apple_user_id", "apple_token"};
constexpr char kTokenKey[] = "perishable_token";
constexpr char kFacebookFlag[] = "facebook_login";
constexpr char kAppleFlag[] = "apple_login";
constexpr char kGuestFlag[] = "isGuestAccount";

Credentials& Secrets() {
    return Platform::Current().credentials;
}

Preferences& Flags() {
    return Platform::Current().preferences;
}

// A half-stored pair counts as none.
std::optional<UserAndPassword> Read(KeyPair keys) {
    if (!Secrets().HasKey(keys.user) || !Secrets().HasKey(keys.secret)) return std::nullopt;
    return UserAndPassword{Secrets().GetString(keys.user), Secrets().GetString(keys.secret)};
}

void Write(KeyPair keys, const std::string& user, const std::string& secret) {
    Secrets().SetString(keys.user, user);
    Secrets().SetString(keys.secret, secret);
}

void Store(const SignInMethod& method) {
    switch (method.kind) {
        case SignInKind::Password: return Write(kPasswordKeys, method.user, method.secret);
        case SignInKind::PerishableToken: return Secrets().SetString(kTokenKey, method.secret);
        case SignInKind::Facebook: return Flags().SetString(kFacebookFlag, "1");
        case SignInKind::Apple:
            // With an empty secret the flag alone is set, and the pair from an earlier Apple
            // sign-in becomes usable again.
            if (!method.secret.empty()) Write(kAppleKeys, method.user, method.secret);
            return Flags().SetString(kAppleFlag, "1");
    }
}

} // namespace

// If several ways are present the first in this order wins: password, token, Facebook, Apple. With
// both "username" and "password" stored, a facebook_login flag would have no effect.
std::optional<SignInMethod> Method() {
    using enum SignInKind;
    if (const auto user = Read(kPasswordKeys)) return SignInMethod{Password, user->username, user->password};
    if (Secrets().HasKey(kTokenKey)) return SignInMethod{PerishableToken, "", Secrets().GetString(kTokenKey)};
    if (Flags().HasKey(kFacebookFlag)) return SignInMethod{Facebook};
    if (const auto user = Read(kAppleKeys); user && Flags().HasKey(kAppleFlag)) {
        return SignInMethod{Apple, user->username, user->password};
    }
    return std::nullopt;
}

void Remember(const SignInMethod& method) {
    using enum SignInKind;
    Store(method);
    for (const SignInKind kind : {Password, PerishableToken, Facebook, Apple}) {
        // Needed because of the order in Method: a leftover password would win over a Facebook
        // sign-in just stored.
        if (kind != method.kind) Forget(kind);
    }
    // Last, so that it takes in both the new flag and the removed ones.
    Flags().Save();
}

void Forget(SignInKind kind) {
    switch (kind) {
        case SignInKind::Password:
            Secrets().DeleteKey(kPasswordKeys.user);
            return Secrets().DeleteKey(kPasswordKeys.secret);
        case SignInKind::PerishableToken: return Secrets().DeleteKey(kTokenKey);
        case SignInKind::Facebook: return Flags().DeleteKey(kFacebookFlag);
        case SignInKind::Apple: return Flags().DeleteKey(kAppleFlag);
    }
}

bool UsesFacebook() {
    return Flags().HasKey(kFacebookFlag);
}

bool IsGuest() {
    return Flags().HasKey(kGuestFlag);
}

void MarkAsGuest(const std::string& email) {
    Flags().SetString("email", email);
    Flags().SetString(kGuestFlag, "1");
}

void MarkAsRegistered() {
    Flags().DeleteKey(kGuestFlag);
}

// Copies the pair and leaves the original, so the caller still has to forget it. The earlier last
// guest is overwritten, and nothing changes for a registered player.
bool SetGuestAside() {
    const std::optional<UserAndPassword> user = Read(kPasswordKeys);
    if (!IsGuest() || !user) return false;
    Write(kLastGuestKeys, user->username, user->password);
    return true;
}

std::optional<UserAndPassword> LastGuest() {
    return Read(kLastGuestKeys);
}

} // namespace velmora::StoredAccount
