import { clock, DAY, HOUR, MINUTE } from '#sandbox';

/**
 * Her mailbox: every message that she has, of each category, newest first, with the server's next id; the clubs
 * whose invitations she blocked and the ladies whose applications she blocked. A message names ladies and clubs of
 * the town by id, and is described to the client by `describe.js`.
 */
export const fresh = () => ({
    mail: { messages: announcements(), nextId: 900, blockedClubs: [], blockedLadies: [] },
});

const ago = (seconds) => clock.now() - seconds;

function announcements() {
    return [
        {
            id: 801,
            category: 10,
            at: ago(3 * HOUR),
            new: true,
            title: 'The Winter Gala is here',
            post: 'Velvet gowns, silver shoes and a ballroom of candles: the Winter Gala opens its doors this week. Dress up, join a party and win a crown of snowflakes!',
            images: ['img/mail/announcements/gala.jpg'],
        },
        {
            id: 802,
            category: 10,
            at: ago(9 * DAY),
            new: false,
            title: 'New in the mall: the Riviera collection, with hats, scarves and sunglasses for long summer days',
            post: 'Linen, straw and sunshine. The Riviera collection has arrived in the mall.',
            images: ['img/mail/announcements/riviera.jpg'],
        },
        { id: 803, category: 10, at: ago(20 * DAY), new: false, title: 'Thank you', post: 'A year of style together.', images: [] },
    ];
}

/** A sample of each kind that the mailbox shows, from the ladies and clubs of the town. */
export const veteran = () => ({
    mail: {
        messages: [
            ...announcements(),
            { id: 101, category: 1, from: 2102, at: ago(25 * MINUTE), new: true, text: 'Are you coming to the gala tonight? I kept a seat for you on the front row!' },
            { id: 102, category: 1, from: 2104, at: ago(5 * HOUR), new: true, text: 'Thank you for the vote <3 See you on the runway & after!' },
            { id: 103, category: 1, from: 2113, at: ago(30 * HOUR), new: false, text: 'Good duel yesterday. Next time the crown is mine.' },
            { id: 104, category: 1, from: 2103, at: ago(4 * DAY), new: false, text: 'مرحبا! هل تريدين الانضمام إلى حفلتي يوم الجمعة؟' },
            { id: 105, category: 1, from: 2150, at: ago(6 * DAY), new: false, text: 'Hello! I loved your dress in the pageant. Where did you find it?' },
            { id: 106, category: 1, from: 2127, at: ago(12 * DAY), new: false, text: 'Why do you ignore me?' },
            { id: 111, category: 9, to: 2102, at: ago(2 * HOUR), text: 'Of course! I will wear the blue gown.' },
            { id: 112, category: 9, to: 2111, at: ago(3 * DAY), text: 'Congratulations on your engagement!' },
            { id: 121, category: 2, at: ago(40 * MINUTE), new: true, original: { subtype: 36, party_organizer_lady_name: 'Anastasia', party_organizer_lady_id: '2111', player_id: '1111', party_id: '77' } },
            { id: 122, category: 2, at: ago(2 * HOUR), new: true, original: { subtype: 12, place: 2, podium_name_translated: 'Weekly podium', type_translated: 'Silver', dollars: 1500, exp: 300, emeralds: 0 } },
            { id: 123, category: 2, at: ago(6 * HOUR), new: false, original: { subtype: 22, achievement_title: 'Queen of the Runway', quest_id: '14' } },
            { id: 124, category: 2, at: ago(26 * HOUR), new: false, original: { subtype: 25, message_for_display: 'You won the auction for a pair of pearl earrings and more.', thumb_url: ['earrings-3-c49', 'necklace-3-c49', 'bracelet-1-c74', 'bag-4-c64', 'shoes-2-c74', 'dress-4-c49'].map((piece) => `img/thumbs/lady/${piece}.png`) } },
            { id: 125, category: 2, at: ago(3 * DAY), new: false, original: { subtype: 43, message_for_display: 'You won the Golden Hour offer!', img_url: 'img/mail/offers/golden-hour.png' } },
            { id: 126, category: 2, at: ago(4 * DAY), new: false, original: { subtype: 40, topic: 'game', ticket: '4812', url: 'https://support.example.com/tickets/4812' } },
            { id: 127, category: 2, at: ago(5 * DAY), new: false, original: { subtype: 16, message_for_display: 'Your boyfriend left you. The boyfriend club has new gentlemen waiting.' } },
            { id: 128, category: 2, at: ago(6 * DAY), new: false, original: { subtype: 77, place: 3, leagueType: 1, rewards: [{ type: 'diamonds', amount: 20 }, { type: 'dollars', amount: 2500 }] } },
            { id: 129, category: 2, at: ago(7 * DAY), new: false, original: { subtype: 17, message_for_display: 'Welcome to Velmora!' } },
            { id: 130, category: 2, at: ago(8 * DAY), new: false, original: { subtype: 49, message_for_display: 'You are a participant of the Star House this season. Your first mission starts tomorrow.' } },
            { id: 131, category: 4, at: ago(50 * MINUTE), new: true, original: { is_attacker: 'True', won: 1, pid: '1113', lady_name_translated: 'Genevieve', opponent_type: 1, level: '29', id: '5001', password: 'a1b2', opponent_lady_id: '2113', dollars: 450, exp: 60 } },
            { id: 132, category: 4, at: ago(20 * HOUR), new: false, original: { is_attacker: 'False', won: -1, pid: '1119', lady_name_translated: 'Beatrix', opponent_type: 1, level: '40', id: '5002', password: 'c3d4', opponent_lady_id: '2119' } },
            { id: 133, category: 4, at: ago(3 * DAY), new: false, original: { is_attacker: 'True', won: 0, lady_name_translated: 'Mia', opponent_type: 3, level: '12', id: '5003', password: 'e5f6', dollars: 100 } },
            { id: 141, category: 6, kind: 7, club: 5, from: 2113, at: ago(1 * HOUR), new: true, text: 'We would love to have you in our club. We dress up every Friday!' },
            { id: 142, category: 6, kind: 8, club: 1, from: 2146, at: ago(3 * HOUR), new: true, text: 'Please take me in, I am active every day.' },
            { id: 143, category: 6, kind: 6, club: 1, from: 2101, at: ago(8 * HOUR), new: false, original: { subtype: 0, message_for_display: 'Ladies, the club fashion show starts at eight. Wear something red!' } },
            { id: 144, category: 6, kind: 6, club: 1, at: ago(30 * HOUR), new: false, original: { subtype: 27, salary: 800, exp: 120 } },
            { id: 145, category: 6, kind: 6, club: 1, at: ago(4 * DAY), new: false, original: { subtype: 28, lady_name: 'Aurélie', lady_player_id: '1106', lady_id: '2106' } },
            { id: 146, category: 6, kind: 6, club: 3, at: ago(9 * DAY), new: false, original: { subtype: 26, guild: 'Sugar Plum', guild_id: '3' } },
        ],
    },
});

export const presets = {
    /** Nothing in any category. */
    'empty-mailbox': (player) => (player.mail.messages = []),
};

/** The mail tile lights while anything is unread. */
export const badges = (player) => ({ has_new_messages: player.mail.messages.some((message) => message.new) });
