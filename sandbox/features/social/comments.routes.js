import { clock, found, ok, refuse } from '#sandbox';
import { playerData } from '#features/player/stats.js';
import { pictureOf } from '#features/town/cast.js';
import { commentsOn } from '#features/town/comments.js';
import { htmlEncoded } from '#features/town/encoding.js';
import { address } from '#sandbox';

const PER_PAGE = 10;

/** What she wrote herself, newest first, and then the town's, but for those she deleted. */
function commentsOf(player, profileId) {
    const own = player.social.comments
        .filter(({ profile }) => profile === profileId)
        .map((each) => ({ ...each, author: null }))
        .reverse();
    const town = commentsOn(profileId, player.id).map(({ id, author, text, ago }) => ({
        id,
        author,
        text,
        at: clock.now() - ago,
    }));
    return [...own, ...town].filter(({ id }) => !player.social.deleted.includes(id));
}

function describeComment(player, { id, author, text, at }) {
    const lady = author ?? { id: player.ladyId, name: player.name, level: player.level };
    return {
        id: String(id),
        avatar: author ? address.picture(pictureOf(author, 'head')) : playerData(player).avatar,
        lady_id: String(lady.id),
        lady_name: lady.name,
        lady_level: String(lady.level),
        // The server keeps what players wrote entity-encoded.
        comment: htmlEncoded(text),
        created_on: clock.date(at),
        created_on_timestamp: at,
        reported: player.social.reported.includes(id) ? '1' : '0',
        can_be_invited_to_party: Boolean(author) && author.level >= 10,
    };
}

export default {
    'player/get/profile/comments/pages/count': (player, fields) =>
        Math.ceil(commentsOf(player, fields.number('id')).length / PER_PAGE),

    'player/get/profile/comments'(player, fields) {
        const page = fields.number('page');
        const shown = commentsOf(player, fields.number('id')).slice((page - 1) * PER_PAGE, page * PER_PAGE);
        return { comments: shown.map((each) => describeComment(player, each)), server_time_timestamp: clock.now() };
    },

    'player/add/profile/comment'(player, fields) {
        const text = fields.text('comment');
        if (text.trim() === '') refuse('Write something first.');
        const id = 900000 + player.social.comments.length + 1;
        player.social.comments.push({ id, profile: fields.number('id'), text, at: clock.now() });
        return ok({
            id: String(id),
            avatar: playerData(player).avatar,
            date: clock.date(),
            message: 'Your comment has been posted.',
        });
    },

    'player/delete/multiple/profile/comments'(player, fields) {
        if (fields.number('id') !== player.id) refuse('You can only delete comments on your own profile.');
        const ids = fields
            .text('comments_ids')
            .split(',')
            .filter(Boolean)
            .map(Number);
        found(ids.length > 0 || undefined, 'comment');
        player.social.deleted.push(...ids);
    },
};
