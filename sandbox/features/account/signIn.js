import { imageUrls } from '#features/avatar/catalogue.js';
import { chatCredentials } from '#features/chat/credentials.js';
import { playerData } from '#features/player/stats.js';
import { address, gather } from '#sandbox';

export const REFUSED = { token: 'false' };

const consents = ({ agreementsToAsk }) => ({
    agreements_info: 'We have updated our agreements. Please look them over before you go on.',
    agreements: agreementsToAsk.map((id) => ({ id: String(id), link: address.page(`agreement-${id}`) })),
});

/** The answer of every way to sign in. A feature adds its own keys by exporting `signIn` from its player.js. */
export function signInAnswer(player) {
    const hasLady = player.name !== '';
    return {
        token: player.token,
        info: {
            game_id: '1',
            user: player.account.username,
            player_id: String(player.id),
            lady_id: hasLady ? String(player.ladyId) : 'false',
        },
        chat_token: chatCredentials(),
        feedback_url: address.page('support'),
        payment_feedback_url: address.page('payment-support'),
        consents_for_asking: consents(player),
        ...imageUrls(player),
        ...(hasLady && { player_all_info: { lady: playerData(player), player: {} } }),
        ...gather('signIn', player),
    };
}
