import { fresh } from '#features/player/player.js';
import { playerData } from '#features/player/stats.js';
import { address, charge, DIAMONDS, found, ok, refuse } from '#sandbox';

const RENAME_PRICE = 50;
const SHORTEST_NAME = 3;
const SHORTEST_PASSWORD = 7;

const renamePrice = (player) => (player.renames > 0 ? RENAME_PRICE : 0);

export default {
    'settings/get/info': (player) => ({
        confirmed_email: '1',
        ...(renamePrice(player) > 0 && { change_name_cost: String(renamePrice(player)) }),
        info: player.about,
        hasAvatar: player.uploadedAvatar !== null,
        avatar: playerData(player).avatar,
        confirmed_marketing_emails: player.wantsNews ? '1' : '0',
    }),

    'settings/saveProfile'(player, fields) {
        player.about = fields.text('info', '');
        player.wantsNews = fields.flag('confirmed_marketing_emails');
        return ok({ message: 'Your profile is saved.' });
    },

    'settings/save/avatar'(player, fields, { uploads }) {
        const file = uploads.find(({ fieldname }) => fieldname === 'file');
        const { buffer } = found(file, 'picture');
        player.uploadedAvatar = buffer.toString('base64');
        // A new address for a new picture, since the client caches them.
        player.avatar = `img/avatars/uploaded-${buffer.length}.jpg`;
        return ok({ message: 'What a lovely picture!', avatar: address.picture(player.avatar) });
    },

    'settings/delete/avatar'(player) {
        Object.assign(player, { uploadedAvatar: null, avatar: fresh().avatar });
        return ok({ message: 'Your picture is removed.' });
    },

    'settings/changeName'(player, fields) {
        if (fields.text('newName').length < SHORTEST_NAME) refuse('This name is too short.');
        charge(player, renamePrice(player), DIAMONDS);
        player.name = fields.text('newName');
        player.renames++;
        return ok({ message: 'Your lady has a new name.' });
    },

    'settings/changeEmail'(player, fields) {
        if (fields.text('password') !== player.account.password) refuse('Wrong password!', { error_type: 'password' });
        if (!/.@.+\../.test(fields.text('newEmail'))) refuse('This address cannot be used.', { error_type: 'email' });
        player.email = fields.text('newEmail');
        return ok({ message: 'Your e-mail address is changed.' });
    },

    // Also how an account is deleted: it gets a password that its owner does not know.
    'settings/setPassword'(player, fields) {
        const password = fields.text('newPassword');
        if (fields.text('oldPassword') !== player.account.password) refuse('Wrong password!');
        if (password.length < SHORTEST_PASSWORD) refuse('The new password must be larger than 6 symbols!');
        if (password !== fields.text('newPasswordConfirm')) refuse('The passwords did not match!');
        player.account.password = password;
        return ok({ message: 'Your password is changed.' });
    },

    'settings/setLanguage'(player, fields) {
        player.lang = fields.text('language');
    },
};
