import { refuse } from '#sandbox';

const SHORTEST_PASSWORD = 7;

function errorsOf(fields) {
    const rules = [
        ['username', fields.text('username') !== 'admin', 'This user name is taken.'],
        ['password', fields.text('password').length >= SHORTEST_PASSWORD, 'Use at least 7 characters.'],
        ['email', /.@.+\../.test(fields.text('email')), 'This is not an e-mail address.'],
    ];
    return rules.filter(([, holds]) => !holds).map(([field, , text]) => [field, { invalid: text }]);
}

function register(player, guestPassword, fields) {
    if (!player.isGuest || guestPassword !== player.account.password) refuse('This is not a guest account.');
    Object.assign(player, { isGuest: false, wantsNews: fields.flag('confirmed_marketing_emails') });
}

export default {
    'player/update/guest'(player, fields) {
        const errors = errorsOf(fields);
        if (errors.length > 0) return { status: '0', message: Object.fromEntries(errors) };
        register(player, fields.text('old_password'), fields);
        player.account = { username: fields.text('username'), password: fields.text('password') };
        player.email = fields.text('email');
    },

    'player/sync/facebook/profile'(player, fields) {
        fields.text('access_token');
        register(player, fields.text('password'), fields);
    },

    'player/sync/apple/profile'(player, fields) {
        const account = { username: fields.text('apple_user_id'), password: fields.text('apple_identity_token') };
        register(player, fields.text('password'), fields);
        // The device keeps these two, and signs in with them as with a name and a password.
        player.account = account;
        return { status: '1', apple_username: account.username, apple_token: account.password };
    },
};
