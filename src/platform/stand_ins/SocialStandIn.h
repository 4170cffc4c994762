#pragma once

#include "platform/services/SocialSignIn.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// A social network with one test account.
class SocialStandIn : public SocialSignIn {
public:
    explicit SocialStandIn(StandInContext& context) : context(context) {}

    void Initialize(Action onDone) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}
    void LogIn(std::vector<std::string> readPermissions, Callback<SocialResult> onDone) override;
    void RefreshToken(Callback<SocialResult> onDone) override;
    void GraphGet(const std::string& query, Callback<SocialResult> onDone) override;

private:
    SocialResult EndLogin(const std::string& outcome, const std::vector<std::string>& permissions);
    SocialResult IssueToken(std::vector<std::string> permissions);

    StandInContext& context;
    bool isInitialized = false;
};

} // namespace velmora
