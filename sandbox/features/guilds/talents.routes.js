import { clock, ok, refuse } from '#sandbox';
import { pushStats } from './records.js';
import { runningTalent, stateOf, talentObject, TALENTS } from './talents.js';
import { chargeTreasury, mustLead, sinceOf, worksOf } from './works.js';

export default {
    'guildstalents/get/talents'(player) {
        worksOf(player);
        const running = runningTalent(player);
        return ok({
            talents: TALENTS.map((talent) => talentObject(player, talent)),
            active_talent: running ? { talent: String(running.id) } : false,
        });
    },

    'guildstalents/activate/talent'(player, fields) {
        mustLead(player);
        const works = worksOf(player);
        const talent = TALENTS.find(({ id }) => String(id) === fields.text('talent_id'));
        if (!talent) refuse('There is no such talent.');
        if (runningTalent(player)) refuse('Your club already runs a talent.');
        if (stateOf(player, talent).status === '2') refuse('This talent is still resting.');
        const price = talentObject(player, talent);
        chargeTreasury(works, { dollars: Number(price.dollars), emeralds: Number(price.emeralds), credits: Number(price.credits) });
        works.activations[talent.id] = (works.activations[talent.id] ?? 0) + 1;
        works.talents[talent.id] = { from: clock.now() - sinceOf(works) };
        pushStats(player);
        return ok({ activated_talent_data: talentObject(player, talent) });
    },
};
