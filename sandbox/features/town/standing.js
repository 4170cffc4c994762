// How a lady of the cast stands in the arena, the pageant and the podiums. Derived from her id and level, so that
// it is the same at every visit and differs from lady to lady.

const LEAGUES = ['Bronze', 'Silver', 'Gold', 'Platinum', 'Amethyst', 'Sapphire', 'Ruby', 'Emerald', 'Diamond'];

// Arena leagues are the ids 2 to 10 and pageant leagues 12 to 20; id 11 and the rest are the newbies'.
const ARENA_FIRST = 2;
const PAGEANT_FIRST = 12;
const NEWBIE = 11;

export const STATS = ['style', 'creativity', 'devotion', 'beauty', 'generosity', 'loyalty'];
const BASE_AVERAGE = 40;

/** The league that her level reaches: none below level 5, then one every six levels. */
function league(first, level) {
    if (level < 5) return { id: NEWBIE, name: 'Newbie League' };
    const index = Math.min(LEAGUES.length - 1, Math.floor((level - 5) / 6));
    return { id: first + index, name: `${LEAGUES[index]} League` };
}

function results(lady, prefix, first, shift) {
    const total = lady.level * 9 + ((lady.id * shift) % 23);
    const won = Math.round(total * (0.45 + ((lady.id * shift) % 30) / 100));
    const { id, name } = league(first, lady.level);
    return {
        [`${prefix}_division_id`]: String(id),
        [`${prefix}_division_name`]: name,
        [`${prefix}_rank`]: String(1 + ((lady.id * 37 * shift) % 250)),
        ...(prefix === 'arena'
            ? { arena_duels_total: String(total), arena_duels_won: String(won) }
            : { beauty_pageant_duels: String(total), beauty_pageant_duels_won: String(won) }),
    };
}

export const contestResults = (lady) => ({
    ...results(lady, 'arena', ARENA_FIRST, 3),
    ...results(lady, 'beauty_pageant', PAGEANT_FIRST, 5),
});

/** Her six stat values, around the base average and growing with her level. */
export const popularityOf = (lady) =>
    Object.fromEntries(
        STATS.map((stat, i) => [stat, String(Math.round(lady.level * 1.2 + ((lady.id + i * 11) % 29)))]),
    );

export const basePopularity = () =>
    Object.fromEntries(STATS.map((stat) => [`${stat}_basic_average`, String(BASE_AVERAGE)]));

/** Trophies of the podium contests by place: the ladies of high level have won some. */
function positions(lady, shift) {
    const won = (place) => lady.level >= 20 + place * 10 && (lady.id + shift) % (place + 1) === 0;
    return { positions: Object.fromEntries([1, 2, 3].map((place) => [String(place), won(place)])) };
}

export const podiumsOf = (lady) => ({
    weekly: positions(lady, 0),
    monthly: positions(lady, 1),
    apartment: positions(lady, 2),
    can_vote: null,
});

export const podiumOf = (lady) => ({
    rating: String(lady.level * 17 + (lady.id % 40)),
    ...positions(lady, 3),
});
