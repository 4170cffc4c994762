import { ok, refuse } from '#sandbox';
import { REFUSED, signInAnswer } from './signIn.js';

const LINK_TOKEN = 'VELMORA';
const PERISHABLE_TOKEN = 'sandbox-perishable-token';
const REQUIRED_AGREEMENTS = [1, 2, 8];

const knows = ({ account }, fields) =>
    account?.username === fields.text('username') && account.password === fields.text('password');

const signInIf = (isKnown, player) => (isKnown && player.account ? signInAnswer(player) : REFUSED);
const serversIf = (isKnown, player) => ({ players: isKnown ? player.servers.map((version) => ({ version })) : [] });

export const beforeSignIn = {
    authenticate: (player, fields) => signInIf(knows(player, fields), player),
    authenticatePerishableToken: (player, fields) =>
        signInIf(fields.text('perishable_token') === PERISHABLE_TOKEN, player),
    'player/login/by/fb': (player, fields) => signInIf(fields.has('access_token'), player),
    'player/login/social/apple': (player, fields) => signInIf(fields.has('access_token'), player),

    'player/get/servers/by/user': (player, fields) => serversIf(knows(player, fields), player),
    'player/get/servers/by/fb': (player) => serversIf(player.account, player),

    'player/validate_auth_token': (player, fields) =>
        player.account && fields.text('auth_token', '') === LINK_TOKEN
            ? { player_id: String(player.id), version: player.servers.at(0), perishable_token: PERISHABLE_TOKEN }
            : { errors: { auth_token: { invalid: 'This code is not valid, or has expired.' } } },

    'player/forgot_password': (player, fields) =>
        fields.text('email_forgot').endsWith('@example.com')
            ? { error: 'false', message: 'A new password is on its way to you.' }
            : { error: 'true', message: 'No account uses this address.' },

    // The sandbox keeps one player, so the guest takes her place and keeps what she owns.
    'player/add/guest'(player) {
        const username = `guest${player.id}`;
        Object.assign(player, { account: { username, password: 'sandbox' }, isGuest: true, name: '' });
        return ok({ user: { ...player.account, email: `${username}@example.com` } });
    },
};

export default {
    'player/log/source/id': () => ok(),

    'playeragreements/process'(player, fields) {
        const accepted = fields.list('agreements').map(Number);
        const isMissing = (id) => REQUIRED_AGREEMENTS.includes(id) && !accepted.includes(id);
        if (player.agreementsToAsk.some(isMissing)) refuse('Please accept the agreements to go on.');
        player.agreementsToAsk = [];
    },
};
