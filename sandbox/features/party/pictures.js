// The party center's pictures: the photos of the parties' albums, the best parties, the ranking's and the photo
// contests' entries. Each shows the party's hall with its host, or the lady whose entry it is, in her best look.

import { clock } from '#sandbox';
import { drawLook } from '#art/figures/index.js';
import { placed } from '#art/figures/drawing/svg.js';
import { glints, partyRoom, scenePicture } from '#art/scenes/index.js';
import { ladyById, lookOf } from '#features/town/cast.js';
import { bestParties, RANKING } from './parties.js';

const ROOM = [1340, 630];
const KINDS = ['ball', 'garden', 'club'];
const MOODS = ['gala', 'sunset', 'night', 'rose', 'garden'];
/** A figure's canvas, in which she stands 1024 high. */
const FIGURE = { canvas: 512, height: 1024 };

/** A lady standing in the middle of a picture of that size, her feet near its foot. */
function standing(lady, [width, height], tall) {
    const scale = tall / FIGURE.height;
    return placed([width / 2 - (FIGURE.canvas * scale) / 2, height * 0.97 - tall], { scale }, drawLook(lookOf(lady)));
}

/** A party's hall, with its host in it. */
function partyPhoto(seed, lady, sparkle = 0) {
    const kind = KINDS[seed % KINDS.length];
    const mood = kind === 'club' ? 'night' : MOODS[seed % MOODS.length];
    return scenePicture(
        ROOM,
        0.5,
        partyRoom({ kind, mood, size: ROOM }),
        lady && standing(lady, ROOM, ROOM[1] * 0.86),
        glints([0, 0, ...ROOM], 6 + sparkle, '#FFFFFF', seed + sparkle, 16),
    );
}

/** Its lights come and go, as a moving photo's. */
const moving = (seed, lady) => ({ frames: [0, 3, 6, 3].map((sparkle) => partyPhoto(seed, lady, sparkle)), frameSeconds: 0.4 });

const hostOfPhoto = (partyId) => ladyById(2100 + (Number(partyId) % 20) + 1);

export default {
    'img/party/photos/{partyId}-{number}': ({ partyId, number }) => {
        const seed = Number(partyId) + Number(number);
        const lady = Number(number) % 2 ? hostOfPhoto(partyId) : null;
        return number === '1' ? moving(seed, lady) : partyPhoto(seed, lady);
    },
    'img/party/best/{id}': ({ id }) => {
        const number = Number(id);
        // The party of the month shows its own host, whose name and likes stand under the photo.
        const best = bestParties(clock.now()).find((party) => party.id === number);
        const lady = number > 400 ? ladyById(RANKING[number - 401]) : best ? ladyById(best.host) : hostOfPhoto(id);
        return number === 301 ? moving(number, lady) : partyPhoto(number, lady);
    },
    /** An entry of a photo contest: portraits and wide photos alike. */
    'img/party/contest/{partyId}-{ladyId}': ({ ladyId }) => {
        const lady = ladyById(ladyId);
        if (!lady) return undefined;
        const size = Number(ladyId) % 3 ? [480, 640] : [640, 480];
        return scenePicture(size, 0.5, partyRoom({ kind: 'ball', mood: MOODS[Number(ladyId) % MOODS.length], size }),
            standing(lady, size, size[1] * 0.9));
    },
};
