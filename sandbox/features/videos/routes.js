import { createHash } from 'node:crypto';
import { reward } from '#features/player/rewards.js';
import { clock, DAY, found, gather, HOUR, keyed, ok, refuse } from '#sandbox';

const HASH_KEY = 'sandbox-reward-hash-key-00000000';

const VIDEOS = [
    { type: 'dollars', rewards: 500, watches: 5, cooldown: DAY, pays: 'dollars' },
    { type: 'diamonds', rewards: 2, watches: 1, cooldown: 12 * HOUR, pays: 'diamonds' },
    { type: 'emeralds', rewards: 3, watches: 1, cooldown: 12 * HOUR, pays: 'emeralds' },
    { type: 'emerald-dust', rewards: 1, watches: 10, cooldown: 6 * HOUR, pays: 'dust' },
    { type: 'energy-orange', rewards: 2, watches: 1, cooldown: HOUR, pays: 'arena' },
    { type: 'energy-blue', rewards: 2, watches: 1, cooldown: HOUR, pays: 'pageant' },
];

function watchesOf(player, { type, cooldown }) {
    const { count = 0, watchedAt = 0 } = player.videos[type] ?? {};
    const left = clock.until(watchedAt + cooldown);
    return { count: left > 0 ? count : 0, watchedAt, left };
}

function checkClaim(player, fields) {
    const signed = ['player_id', 'reward_type', 'source', 'salt'].map((name) => fields.text(name)).join('');
    const hash = createHash('md5').update(`${signed}${HASH_KEY}`).digest('hex');
    const isGenuine = hash === fields.text('hash') && fields.number('player_id') === player.id;
    if (!isGenuine || player.videoSalts.includes(fields.text('salt'))) refuse('This reward cannot be claimed.');
    player.videoSalts.push(fields.text('salt'));
}

export default {
    'ads/data': (player) => ({
        lady_ads: keyed(
            VIDEOS,
            (video, index) => ({
                id: String(index + 1),
                type: video.type,
                rewards: String(video.rewards),
                maximum_watches: String(video.watches),
                cooldown: String(video.cooldown),
                total_watches: String(watchesOf(player, video).count),
                watched_at: String(watchesOf(player, video).watchedAt),
            }),
            'type',
        ),
    }),

    /** A feature answers a kind of its own by exporting `videoRewards(player)`: `{ dailywheelspin: () => answer }`. */
    'ads/watched'(player, fields) {
        checkClaim(player, fields);
        const kind = fields.text('reward_type');
        const own = gather('videoRewards', player)[kind];
        if (own) return own();

        const video = found(VIDEOS.find(({ type }) => type === kind), 'video');
        const { count, left } = watchesOf(player, video);
        if (count >= video.watches) refuse('Please come back later for this reward.', { cooldown: String(left) });
        reward(player, { [video.pays]: video.rewards });
        player.videos[kind] = { count: count + 1, watchedAt: clock.now() };
        return ok({ total_watches: String(count + 1), watched_at: String(clock.now()) });
    },
};
