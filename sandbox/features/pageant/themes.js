// The style theme of the day, which changes at midnight of the server's clock.

import { clock, DAY } from '#sandbox';

const THEMES = [
    'Garden party &amp; pearls',
    'Red carpet glamour',
    'Parisian café chic',
    'Midnight masquerade',
    'Beach wedding guest',
    'Retro disco &quot;fever&quot;',
    'Winter ball in silver',
];

export function themeOf() {
    const day = Math.floor(clock.now() / DAY);
    return { id: String(day % THEMES.length), theme: THEMES[day % THEMES.length], time_left: String(clock.until((day + 1) * DAY)) };
}
