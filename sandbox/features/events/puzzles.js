// What the two block puzzles share: a grid of coloured blocks in columns from the bottom up, the groups that a tap
// takes, the blocks that fall into the gaps, and the new ones that fill the columns from the top.

import { describe, fashionPointsOf, gain } from '#features/avatar/catalogue.js';
import { ITEMS } from '#art/figures/index.js';

export const COLORS = ['blue', 'green', 'orange', 'purple', 'red', 'yellow'];
export const COLUMNS = 7;
export const ROWS = 7;

const DRESSES = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');

/** The next colour of a zone's own sequence, so that the puzzles leave the sandbox's chance to other journeys. */
function nextColor(zone) {
    zone.seed = (zone.seed * 1103515245 + 12345) % 2147483648;
    return COLORS[Math.floor(zone.seed / 65536) % zone.colors];
}

/** Every colour of the zone at 0, so that the client shows each need from the start. */
export const noProgress = (colors) => Object.fromEntries(COLORS.slice(0, colors).map((color) => [color, 0]));

export function newGrid(zone) {
    zone.grid = Array.from({ length: COLUMNS }, () => Array.from({ length: ROWS }, () => nextColor(zone)));
}

const inside = (grid, x, y) => x >= 0 && y >= 0 && x < grid.length && y < grid[x].length;

export function hasNeighbour(grid, x, y) {
    const color = grid[x][y];
    return [[-1, 0], [1, 0], [0, -1], [0, 1]].some(([dx, dy]) => inside(grid, x + dx, y + dy) && grid[x + dx][y + dy] === color);
}

/** What a tap at (x, y) takes: its group, or what a weapon reaches. */
export function targets(grid, x, y, weapon) {
    const marks = grid.map((column) => column.map(() => false));
    const color = grid[x][y];
    if (weapon === 'bomb') {
        for (let i = x - 1; i <= x + 1; i++) for (let j = y - 1; j <= y + 1; j++) if (inside(grid, i, j)) marks[i][j] = true;
    } else if (weapon === 'color-bomb') {
        grid.forEach((column, i) => column.forEach((each, j) => (marks[i][j] = each === color)));
    } else if (weapon === 'hammer') {
        marks[x][y] = true;
    } else {
        const fill = (i, j) => {
            if (!inside(grid, i, j) || marks[i][j] || grid[i][j] !== color) return;
            marks[i][j] = true;
            fill(i - 1, j);
            fill(i + 1, j);
            fill(i, j - 1);
            fill(i, j + 1);
        };
        fill(x, y);
    }
    return marks;
}

/** Takes the marked blocks away, lets the others fall and fills each column from the top; the colours taken. */
export function removeAndRefill(zone, marks) {
    const progress = {};
    zone.grid = zone.grid.map((column, i) => {
        const kept = column.filter((color, j) => {
            if (marks[i][j]) progress[color] = (progress[color] ?? 0) + 1;
            return !marks[i][j];
        });
        while (kept.length < column.length) kept.push(nextColor(zone));
        return kept;
    });
    return progress;
}

/** A zone's rewards: garments, each won by enough blocks of two colours. */
export function newRewards(index, colors) {
    return [0, 1, 2].map((n) => ({
        item: 3 * index + n,
        needs: { [COLORS[(index + n) % colors]]: 6 + 4 * n, [COLORS[(index + n + 1) % colors]]: 4 + 3 * n },
        owned: false,
    }));
}

const dress = (item) => DRESSES[item % DRESSES.length];

export function describeReward({ item, needs, owned }) {
    const record = describe(dress(item));
    return {
        ...record,
        id: item + 1,
        type: 'clothes',
        item_type: record.type,
        fashion_points: String(fashionPointsOf(dress(item))),
        ...(needs ? { colors_needed: needs } : {}),
        owned: owned ? 'true' : 'false',
    };
}

/** Adds a tap's colours to the zone, and gives her the rewards that they complete. */
export function count(player, zone, progress) {
    for (const [color, amount] of Object.entries(progress)) zone.progress[color] = (zone.progress[color] ?? 0) + amount;
    for (const reward of zone.rewards) {
        if (reward.owned || !Object.entries(reward.needs).every(([color, n]) => (zone.progress[color] ?? 0) >= n)) continue;
        reward.owned = true;
        gain(player, dress(reward.item));
    }
    return zone.rewards.every(({ owned }) => owned);
}

export const describeGame = (zone) => ({
    tries: zone.tries,
    bombCount: zone.weapons.bomb,
    colorBombCount: zone.weapons['color-bomb'],
    hammerCount: zone.weapons.hammer,
    zone: zone.grid,
    rewards: zone.rewards.map(describeReward),
    progress: zone.progress,
});

export const ownFinal = (player, item) => gain(player, dress(item));

/** Packages by amount: `{ 5: { price, currency } }`. */
export const packages = (list, currency) =>
    Object.fromEntries(list.map(([amount, price]) => [amount, currency ? { price, currency } : { price }]));
