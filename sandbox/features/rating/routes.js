export default {
    'game/feedback/add'(player, fields) {
        player.rating = fields.number('rating');
    },
};
