import { flatPath } from '#art/figures/index.js';
import { describePet, imageUrls } from '#features/avatar/catalogue.js';
import { playerData } from '#features/player/stats.js';
import { ladyById } from '#features/town/cast.js';
import { describeLady } from '#features/town/profiles.js';
import { clock, gather } from '#sandbox';

function companionsOf({ boyfriend, pets, defaultPetId }) {
    const pet = pets.find(({ id }) => id === defaultPetId);
    return {
        boyfriend: Boolean(boyfriend),
        boyfriend_status: String(boyfriend?.status ?? 0),
        pet: Boolean(pet),
        pet_images: pet ? [flatPath(pet)] : false,
        ...(pet && { pet_id: String(pet.id), pet_wardrobe_access: describePet(pet).has_clothes_in_wardrobe }),
    };
}

/**
 * The profile answer. Another lady is one of the town's cast; for the player herself, a feature adds its keys
 * ("guild_id", "cars_count", "deals" ...) by exporting `profile` from its player.js.
 */
export function describeProfile(player, ladyId) {
    if (ladyId !== player.ladyId) {
        const lady = ladyById(ladyId);
        return lady ? describeLady(player, lady) : { player_id: false };
    }
    return {
        player_id: String(player.id),
        lady_id: String(player.ladyId),
        lady_name: player.name,
        lady_level: String(player.level),
        profile_avatar: playerData(player).avatar,
        guild_id: false,
        popularity: {},
        podiums: { weekly: null, monthly: null, apartment: null, can_vote: null },
        cars_count: '0',
        server_time: String(clock.now()),
        ...imageUrls(player),
        ...companionsOf(player),
        ...gather('profile', player),
    };
}
