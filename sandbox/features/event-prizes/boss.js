// The boss event: a critic whose energy falls with every arena duel that the players fight against her, a ranking
// of their wins, and rewards once she is down.

import { flatPath, randomLook } from '#art/figures/index.js';
import { wear } from '#features/avatar/catalogue.js';
import { energyOf, spendEnergy } from '#features/player/energy.js';
import { cast } from '#features/town/cast.js';
import { clock, refuse } from '#sandbox';
import { endOf, EVENTS } from '#features/events/list.js';
import { dressAt, featureAt, give, itemRecord } from './rewards.js';

export const BOSS_EVENT = EVENTS.find(({ type }) => type === 'boss');
const TOTAL_ENERGY = 40;
const DAMAGE = 3;
const CLOTHES = [30, 31].map(dressAt);
const APPEARANCE = [featureAt(4)];
/** The boss herself, a lady of no club. */
const CRITIC = randomLook('lady', 2026);

export const fresh = () => ({ energy: 28, wins: 0, duels: 0, claimed: false });

export const timeLeftOf = (player) => clock.until(endOf(player, BOSS_EVENT));

export function describeBoss(player) {
    const boss = player.eventPrizes.boss;
    return {
        bossEnergy: boss.energy,
        totalEnergy: TOTAL_ENERGY,
        time_left: boss.energy > 0 ? String(timeLeftOf(player)) : '0',
        boss_outfit: { boss_image: flatPath(CRITIC) },
        is_old: '0',
        previous_event_progress_info: { has_progress: 0, lady_progress_info: '' },
    };
}

export function fight(player) {
    const boss = player.eventPrizes.boss;
    if (boss.energy < 1 || timeLeftOf(player) === 0) refuse('The battle is over.');
    if (energyOf(player, 'arena') < 1) refuse("You don't have enough energy.");
    spendEnergy(player, 'arena');
    boss.duels += 1;
    boss.wins += 1;
    boss.energy = Math.max(0, boss.energy - DAMAGE);
    return { duel: String(5000 + boss.duels), password: `critic-${boss.duels}` };
}

/** The ranking: her own row, then the ladies of the town with more wins than hers and fewer. */
export function ranking(player) {
    const boss = player.eventPrizes.boss;
    const others = cast().slice(0, 12).map((lady, index) => ({ lady, wins: 30 - 2 * index }));
    const rows = [...others, { lady: { id: player.ladyId, playerId: player.id, name: player.name }, wins: boss.wins }]
        .sort((a, b) => b.wins - a.wins);
    const row = ({ lady, wins }) => ({
        rank: String(rows.findIndex((each) => each.lady.id === lady.id) + 1),
        lady_name: lady.name,
        wins: String(wins),
        lady_id: String(lady.id),
        player_id: String(lady.playerId),
    });
    return [row(rows.find(({ lady }) => lady.id === player.ladyId)), ...rows.map(row)];
}

export function rewardPopup(player) {
    const boss = player.eventPrizes.boss;
    if (boss.energy > 0 || boss.claimed) return { rewards: false };
    const look = structuredClone(player.lady);
    CLOTHES.forEach((item) => wear(look, item));
    return {
        rewards: { clothes: CLOTHES.map(itemRecord), appearance: APPEARANCE.map(itemRecord) },
        ladyImages: [flatPath(look)],
    };
}

export function claim(player) {
    const boss = player.eventPrizes.boss;
    if (boss.energy > 0 || boss.claimed) refuse('There is nothing to claim.');
    boss.claimed = true;
    [...CLOTHES, ...APPEARANCE].forEach((item) => give(player, item));
}
