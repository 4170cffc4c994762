import { clock, HOUR } from '#sandbox';
import { ENGAGED, relationshipOf } from './boys.js';

const COURTING = [
    { name: 'kiss', gift: 4, hours: 1 },
    { name: 'call', happiness: 10, dollars: 100, hours: 2 },
    { name: 'date', happiness: 30, diamonds: 5, oldDiamonds: 10 },
    { name: 'gift', gift: 10, diamonds: 10 },
];
const BETROTHED = [
    { name: 'kiss', happiness: 10, hours: 1 },
    { name: 'call', happiness: 15, dollars: 100, hours: 2 },
];
const NOTHING = { happiness: 0, gift: 0, dollars: 0, diamonds: 0, oldDiamonds: 0, hours: 0 };

/** What she can do with him, each with the seconds that it must still wait. */
export const actionsWith = (boyfriend) =>
    (boyfriend.status >= ENGAGED ? BETROTHED : COURTING).map((action) => ({
        ...NOTHING,
        ...action,
        wait: Math.max(0, clock.until(relationshipOf(boyfriend).readyAt[action.name] ?? 0)),
    }));

export function startCoolDown(boyfriend, { name, hours }) {
    relationshipOf(boyfriend).readyAt[name] = clock.now() + hours * HOUR;
}

export const describeAction = (action, index) => ({
    action: String(index + 1),
    action_name: action.name,
    reward_happiness: String(action.happiness),
    reward_gift: String(action.gift),
    price: String(action.dollars),
    credits: String(action.diamonds),
    old_credits: String(action.oldDiamonds),
    time_left: String(action.wait),
    hour_limit: String(action.hours),
});
