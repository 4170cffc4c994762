import { describeProfile } from './profile.js';

export default {
    'player/get/profile': (player, fields) => describeProfile(player, fields.number('id') - player.id + player.ladyId),
    'player/get/profile/by/lady/id': (player, fields) => describeProfile(player, fields.number('lady_id')),
};
