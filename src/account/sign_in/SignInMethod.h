#pragma once

#include <string>

namespace velmora {

struct UserAndPassword {
    bool operator==(const UserAndPassword&) const = default;

    std::string username;
    std::string password;
};

/// The reserved pair that carries a Facebook sign-in through the server chooser.
inline const UserAndPassword kFacebookUser{"facebook", "facebook"};

enum class SignInKind { Password, PerishableToken, Facebook, Apple };

/// How a sign-in was asked for. The device remembers the last one that worked.
struct SignInMethod {
    SignInKind kind;
    std::string user = {};   ///< A user name, or an Apple user id.
    std::string secret = {}; ///< A password, or a token.
};

} // namespace velmora
