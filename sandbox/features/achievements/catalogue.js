// The achievements: goals in stages, in four categories, each with what a stage requires and what it pays. A stage's
// quest id is the achievement's number and the stage's, so that it names one stage for ever.

import { cast } from '#features/town/cast.js';

const stages = (type, ...steps) => steps.map(([required, amount]) => ({ required, reward: { type, amount } }));

export const ACHIEVEMENTS = [
    {
        id: 1,
        category: 'main',
        key: 'level',
        text: 'Reach level {0}',
        score: (p) => p.level,
        stages: stages('dollars', [5, 500], [10, 1000], [20, 2500], [30, 5000], [50, 10000]),
    },
    {
        id: 2,
        category: 'main',
        key: 'duels',
        text: 'Win {0} duels in the arena',
        score: (p) => p.rankings.wins[1],
        stages: stages('emeralds', [10, 5], [50, 10], [100, 20], [500, 50]),
    },
    {
        id: 3,
        category: 'main',
        key: 'pageant',
        text: 'Win {0} pageant duels',
        score: (p) => p.rankings.wins[2],
        stages: stages('credits', [10, 5], [100, 10], [250, 25], [1000, 50]),
    },
    {
        id: 4,
        category: 'main',
        key: 'experience',
        text: 'Gather {0} experience',
        score: (p) => p.experience,
        stages: stages('fashion_points', [100, 50], [1000, 100], [5000, 250]),
    },
    {
        id: 5,
        category: 'items',
        key: 'dresses',
        text: 'Own {0} items of clothing',
        score: (p) => p.achievementScores.items,
        stages: stages('dollars', [5, 300], [25, 800], [100, 2000]),
    },
    {
        id: 6,
        category: 'items',
        key: 'furniture',
        text: 'Furnish your apartment with {0} pieces',
        score: (p) => p.achievementScores.furniture,
        stages: stages('emeralds', [3, 3], [10, 8], [40, 20]),
    },
    {
        id: 7,
        category: 'limited',
        key: 'winter',
        text: 'Wear {0} winter outfits this season',
        score: (p) => p.achievementScores.winter,
        stages: stages('credits', [1, 10], [5, 30]),
    },
    {
        id: 8,
        category: 'social',
        key: 'friends',
        text: 'Make {0} friends',
        score: (p) => Object.values(p.town.connections).filter((type) => type === 0).length,
        stages: stages('dollars', [1, 200], [10, 1500], [25, 4000]),
    },
    {
        id: 9,
        category: 'social',
        key: 'comments',
        text: 'Write {0} comments on profiles',
        score: (p) => p.achievementScores.comments,
        stages: stages('emeralds', [5, 5], [50, 15]),
    },
    {
        id: 10,
        category: 'social',
        key: 'club',
        text: 'Join a club with {0} ladies',
        score: (p) => (p.town.club ? cast().filter((lady) => lady.club === p.town.club.id).length + 1 : 0),
        stages: stages('fashion_points', [5, 40]),
    },
];

export const achievementById = (id) => ACHIEVEMENTS.find((each) => each.id === Number(id));
