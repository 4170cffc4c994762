/*
 * Judges a sign-in answer and copies an accepted one into the shared state. OutcomeOf only reads,
 * so it can be asked first; AdoptSignIn relies on its checks and should be given only answers that
 * came out as NoLady or HasLady. Optional parts that are absent mostly leave the earlier values in
 * place.
 */
#include "account/sign_in/SignInAnswer.h"

#include "account/sign_in/SignInRequests.h"
#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "notices/consents/ConsentsPopup.h"

namespace velmora {
namespace {

// Asks for what both accepted outcomes need. A chat_token must be present, but its content is
// judged later, in AdoptChatCredentials.
bool IdentifiesPlayer(const Json& answer) {
    const Json& info = answer["info"];
    return !answer["token"].Text().empty() && answer.Has("chat_token") && info.Has("game_id") && info.Has("user") &&
           info["player_id"].HasValue();
}

void AdoptCrossPromo(const Json& promo) {
    // The current values serve as defaults, so an answer without promo fields does not reset them.
    PlayerData.isCrossPromoClaimable = promo.TryGetBool("claimed", PlayerData.isCrossPromoClaimable);
    PlayerData.isCrossPromoFinished = promo.TryGetInt("finished", PlayerData.isCrossPromoFinished) != 0;
    PlayerData.crossPromoProgressDay = promo.TryGetInt("progress", PlayerData.crossPromoProgressDay);
}

void AdoptChatCredentials(const Json& answer) {
    const Json& token = answer["chat_token"];
    // A token without a numeric timestamp or without a hash is passed over, and the sign-in goes
    // on without it.
    if (ParseInt(token["timestamp"].Text()) && token.Has("hash")) StaticData.ParseChatSocketConnectionData(token);

    const Json& credentials = answer["chat_auth_credentials"];
    // Three cases: absent credentials keep the old ones, an object replaces them, and any other
    // value, such as false, clears them.
    if (!credentials.IsAbsent()) StaticData.chatAuthData = credentials.IsObject() ? credentials : Json();
}

} // namespace

SignInOutcome OutcomeOf(const Json& answer) {
    using enum SignInOutcome;
    if (!answer.IsObject()) return Unreadable;
    // Tested before the identity fields, so that a refusal, which may lack them, is not taken for
    // an unreadable answer.
    if (!answer.Has("token") || IsFalse(answer["token"])) return Refused;
    if (!IdentifiesPlayer(answer)) return Unreadable;

    const Json& ladyId = answer["info"]["lady_id"];
    if (IsFalse(ladyId)) return NoLady;
    // A lady_id of "42" is enough only together with her player object; "abc", or 42 without that
    // object, is Unreadable.
    return ParseInt(ladyId.Text()) && answer["player_all_info"]["player"].IsObject() ? HasLady : Unreadable;
}

void AdoptSignIn(const Json& answer) {
    const Json& info = answer["info"];
    PlayerData.token = answer["token"].Text();
    PlayerData.game_id = info["game_id"].Text();
    PlayerData.user = info["user"].Text();
    PlayerData.playerId = info["player_id"].Text();
    // A player without a lady has "false" here, which is no number, and so gets -1.
    PlayerData.lady_id = info.TryGetInt("lady_id", -1);

    ReadIfPresent(answer, "feedback_url", PlayerData.feedback_url);
    ReadIfPresent(answer, "payment_feedback_url", PlayerData.payment_feedback_url);
    ReadIfPresent(answer, "boyfriend_image_url", PlayerData.boy_image_url);
    ReadIfPresent(answer, "lady_image_url", PlayerData.lady_image_url);
    PlayerData.shouldShowRateUs = answer.TryGetBool("should_ask_feedback", PlayerData.shouldShowRateUs);

    AdoptCrossPromo(answer["cross_promo"]);
    ConsentsPopup::Offer(answer["consents_for_asking"]);
    AdoptChatCredentials(answer);
}

} // namespace velmora
