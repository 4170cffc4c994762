import { BOOSTERS, bonusName } from '#features/boosters/catalogue.js';
import { clock, gather, keyed } from '#sandbox';

export const ENERGY_PACKS = [
    { id: 11, name: 'Espresso', points: 5 },
    { id: 12, name: 'Berry Fizz', points: 10 },
    { id: 13, name: 'Golden Elixir', points: 50 },
];

/** One with a `price` can be opened for that many diamonds before the player's `giftsOpenAt`. */
export const GIFTS = [
    { id: 241, name: 'Rose Box - a keepsake of the spring ball', paint: ['#FF9CC6', '#E0287F'], holds: { dollars: 500, emeralds: 10 } },
    { id: 242, name: 'Midnight Box - sealed until the gala', paint: ['#9B6BE0', '#45197F'], holds: { dollars: 2000, emeralds: 40 }, price: 30 },
    { id: 243, name: "Jester's Box - what could be inside?", paint: ['#7FE3D2', '#12958F'], holds: { diamonds: 5 } },
];

export const thumbOf = (id) => `img/thumbs/items/item-${id}.png`;

const record = ({ id }, type, amount, name, tooltip, members) => ({
    id: String(id),
    type,
    name,
    tooltip,
    amount: String(amount),
    canBeConsumed: '1',
    expire_time: '0',
    thumb: thumbOf(id),
    ...members,
});

export const isSealed = (player, gift) => Boolean(gift.price) && clock.until(player.giftsOpenAt) > 0;

/** A popularity booster is a perfume of its stat, in her things as wherever it is given. */
export const boosterName = ({ stat }) => `${stat[0].toUpperCase()}${stat.slice(1)} Perfume`;

function describeBooster(booster, { owned, until }) {
    const name = boosterName(booster);
    return record(booster, '3', owned, name, `${name} | ${bonusName(booster)} ${booster.stat} for ${booster.hours} h`, {
        canBeConsumed: owned > 0 ? '1' : '0',
        expire_time: String(clock.until(until)),
    });
}

const describePack = (pack, amount) =>
    record(pack, '2', amount, pack.name, `${pack.name} | Restores ${pack.points} arena energy`, {
        value: String(pack.points),
    });

const describeGift = (player, gift) =>
    record(gift, '5', player.items[gift.id], gift.name, gift.name, {
        ...(isSealed(player, gift) && { tooltipParams: { price: String(gift.price), date: clock.date(player.giftsOpenAt) } }),
    });

/** All that she holds, and the boosters that are in effect. A feature adds its own by exporting `inventoryItems`. */
export function listItems(player) {
    const isHeld = ({ id }) => player.items[id] > 0;
    const isStocked = ({ id }) => player.boosters[id]?.owned > 0 || player.boosters[id]?.until > clock.now();
    return keyed([
        ...ENERGY_PACKS.filter(isHeld).map((pack) => describePack(pack, player.items[pack.id])),
        ...BOOSTERS.filter(isStocked).map((booster) => describeBooster(booster, player.boosters[booster.id])),
        ...GIFTS.filter(isHeld).map((gift) => describeGift(player, gift)),
        ...Object.values(gather('inventoryItems', player)),
    ]);
}
