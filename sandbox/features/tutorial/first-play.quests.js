// The quests of the first play that the guide leads herself: the daily wheel, and the daily tasks that end it.
export default {
    200088: { order: 880, advancesOn: { 'services/wheel/spin': true } },
    200089: { order: 890, advancesOn: { 'tutorial/action': (player, fields) => fields.text('action_id', '') === '95' } },
};
