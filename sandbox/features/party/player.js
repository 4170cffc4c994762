import { clock, DAY, HOUR } from '#sandbox';
import { ladyParties, ownParties, PLANNING, townParties, WEDDING, ENGAGEMENT, ANNIVERSARY } from './parties.js';

/** A new player has no parties of her own; the town's run all the same. */
export const fresh = () => ({
    party: {
        own: [],
        town: townParties(clock.now()),
        attending: [],
        invitations: [],
        bridesmaidInvitations: [],
        bride: null,
        invited: [],
        votes: {},
        kept: [],
    },
});

/** Her engagement behind her, a birthday tonight and a wedding to come; she goes to two parties of the town and
 * went to a third; two invitations and a bride's call wait for her, and she helps another bride already. */
export function veteran() {
    const now = clock.now();
    return {
        party: {
            ...fresh().party,
            own: ownParties(now),
            attending: [501, 502, 201, 504],
            invitations: [
                { partyId: 77, host: 2111, type: ENGAGEMENT, name: "Anastasia's engagement", start: now + 2 * DAY },
                { partyId: 78, host: 2115, type: WEDDING, name: 'Valentina renews her vows', start: now + 5 * DAY + 3 * HOUR },
            ],
            bridesmaidInvitations: [{ partyId: 79, host: 2106, type: WEDDING }],
            bride: { partyId: 60, host: 2117, name: 'Our garden wedding' },
        },
    };
}

export const presets = {
    /** One party of her own, a wedding that she plans, and nothing else. */
    'single-party': (player) => {
        const wedding = ownParties(clock.now()).find(({ status }) => status === PLANNING);
        Object.assign(player.party, { own: [wedding], attending: [], invitations: [], bridesmaidInvitations: [], bride: null });
    },
    /** An anniversary of the town ends within the minute. */
    'party-ending': (player) => {
        const party = player.party.town.find(({ type }) => type === ANNIVERSARY);
        party.end = clock.now() + 30;
    },
};

/** The events popup lists her running parties first. */
export const runningEvents = (player) => ({ lady_parties: ladyParties(player) });

/** The chat's party rooms are those of the running parties that she goes to. */
export const runningPartyIds = (player) =>
    player.party.attending.filter((id) => player.party.town.some((party) => party.id === id && party.end > clock.now()));
