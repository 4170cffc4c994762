// The planning games' pictures: the bands and the photographers (ladies of the town on a lit ground), the wedding
// cakes, the champagne path's ground and tiles, and the pictures of the bridesmaids' tasks and their rewards.

import { drawLook } from '#art/figures/index.js';
import { clipped, fill, glow, placed, stroke } from '#art/figures/drawing/svg.js';
import {
    chest, coin, garland, gem, glints, gloss, iconPicture, moodOf, outlined, pathTile, repeat, scenePicture, sky, symbol,
} from '#art/scenes/index.js';
import { ladyById, lookOf } from '#features/town/cast.js';

const SQUARE = [256, 256];
const BANDS = [2102, 2109, 2115, 2119, 2105, 2118];
const PHOTOGRAPHERS = [2113, 2106, 2111];
const MOODS = ['gala', 'rose', 'night', 'sunset', 'ocean', 'garden'];

/** A lady from the waist up, on a round light of the mood. */
function portrait(ladyId, moodName) {
    const mood = moodOf(moodName);
    const frame = 'M0 0H256V256H0Z';
    return scenePicture(
        SQUARE,
        1,
        fill(frame, sky(mood)),
        glow([128, 120], 120, 110, mood.light, 0.6),
        clipped(frame, placed([-128, -30], { scale: 1 }, drawLook(lookOf(ladyById(ladyId))))),
        glints([0, 0, ...SQUARE], 5, mood.sparkle, ladyId, 10),
    );
}

/** A cake of two to four tiers in the metals of its number, with a gem on top. */
function cake(number) {
    const tiers = 2 + (number % 3);
    const metals = ['blush', 'pink', 'ice', 'violet', 'gold', 'teal'];
    const parts = [];
    let y = 96;
    for (let i = 0; i < tiers; i += 1) {
        const half = 92 - i * 22;
        const height = 52 - i * 4;
        const d = `M${-half} ${y}V${y - height}Q0 ${y - height - 14} ${half} ${y - height}V${y}Q0 ${y + 12} ${-half} ${y}Z`;
        parts.push(outlined(d, metals[(number + i) % metals.length]));
        parts.push(gloss(`M${-half + 12} ${y - height + 10}V${y - 10}`, 5, 0.5));
        y -= height;
    }
    return iconPicture(
        256,
        glow([0, 20], 120, 110, '#FFF2F8', 0.7),
        stroke('M-110 104H110', '#C9A227', 10),
        parts,
        gem([0, y - 18], 16, number % 2 ? 'red' : 'ice'),
    );
}

/** What each of the bride's tasks is about. */
const TASKS = { 1: 'heart', 2: 'diamond', 3: 'bag', 4: 'dress', souvenirs: 'bag' };

export default {
    'img/layout/party-center/music{number}': ({ number }) =>
        BANDS[number - 1] && portrait(BANDS[number - 1], MOODS[(number - 1) % MOODS.length]),
    'img/layout/party-center/photo{number}': ({ number }) =>
        PHOTOGRAPHERS[number - 1] && portrait(PHOTOGRAPHERS[number - 1], ['ocean', 'sunset', 'rose'][number - 1]),
    'img/layout/party-center/photo-item{number}': ({ number }) =>
        iconPicture(128, coin({ mark: ['star', 'heart', 'gem', 'star'][(number - 1) % 4] })),
    'img/layout/party-center/weddings/st10/item{number}': ({ number }) =>
        Number(number) >= 1 && Number(number) <= 10 ? cake(Number(number)) : undefined,
    'img/layout/party-center/weddings/st21/21-{id}': ({ id }) =>
        TASKS[id] && iconPicture(256, symbol(TASKS[id], { mood: 'rose' })),
    'img/layout/party-center/weddings/st21/reward-{id}': () => iconPicture(128, chest({ color: '#FF5CA8', open: true })),
    'img/mobile/events/40/background-repeat': () => scenePicture([512, 512], 1, repeat({ mood: 'garden', side: 512 })),
    'img/mobile/events/40/decoration-repeat': () =>
        scenePicture([512, 200], 1, garland([0, 40], [512, 40], 60, 9, '#FF7FB8'), garland([0, 120], [512, 120], 40, 7, '#FFD36E')),
    'img/mobile/events/40/tile-straight': () => iconPicture(152, pathTile({ mood: 'garden', shape: 'straight' })),
    'img/mobile/events/40/tile-corner': () => iconPicture(152, pathTile({ mood: 'garden', shape: 'corner' })),
};
