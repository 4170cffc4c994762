// The party center: her parties and the town's, her invitations and her bride, the albums and the photo contests.

import { found, ok, refuse } from '#sandbox';
import { findByName, ladyById } from '#features/town/cast.js';
import { keepPhoto } from '#features/gallery/photos.js';
import {
    albumOf, bestParties, CONTEST_PAGE, contestOf, describeBestParty, describeBridesmaidInvitation,
    describeBridesmaidParty, describeInvitation, describeOwnParties, describeRankingRow, describeTownParty, partyById,
    PLANNING, RANKING, RUNNING, statusOf, VOTING,
} from './parties.js';
import { clock } from '#sandbox';
import { agentTimeLeft } from './planning.js';
import { contestStatusOf } from './running.js';

const invitationOf = (player, partyId) =>
    found(player.party.invitations.find((each) => String(each.partyId) === partyId), 'invitation');
const bridesmaidInvitationOf = (player, partyId) =>
    found(player.party.bridesmaidInvitations.find((each) => String(each.partyId) === partyId), 'invitation');

function contestParty(player, fields) {
    const party = found(partyById(player, fields.text('party_id')), 'party');
    if (contestStatusOf(party) !== VOTING) refuse('The voting of this contest is over.');
    return party;
}

const page = (entries, number) => ({
    photos: {
        items: entries.slice((number - 1) * CONTEST_PAGE, number * CONTEST_PAGE),
        last_page: String(entries.length <= number * CONTEST_PAGE),
    },
});

export default {
    'partycenter/get/main/data'(player) {
        const { party } = player;
        return ok({
            weddings_enabled: 'True',
            agentTimeLeft: String(agentTimeLeft(player)),
            all_party_center_parties: describeOwnParties(player),
            invitations: party.invitations.map((each) => describeInvitation(player, each)),
            current_ranking: RANKING.map(describeRankingRow),
            best_parties: bestParties(clock.now()).map(describeBestParty),
            all_parties: party.town.filter((each) => statusOf(each) === RUNNING).map((each) => describeTownParty(player, each)),
            bridesmaid_parties: party.bride ? describeBridesmaidParty(party.bride) : [],
            bridesmaid_invitations: Object.fromEntries(
                party.bridesmaidInvitations.map((each) => [`invitation_${each.partyId}`, describeBridesmaidInvitation(each)]),
            ),
        });
    },

    /** The card of an invitation, as the mailbox shows it. */
    'partycenter/get/party/invitation'(player, fields) {
        return describeInvitation(player, invitationOf(player, fields.text('party_id')));
    },

    /** She will be at the party: it joins her own list as one that she goes to. */
    'partycenter/invitations/accept'(player, fields) {
        const invitation = invitationOf(player, fields.text('party_id'));
        player.party.invitations = player.party.invitations.filter((each) => each !== invitation);
        const host = ladyById(invitation.host);
        player.party.town.push({
            id: invitation.partyId, type: invitation.type, status: PLANNING, host: invitation.host, name: invitation.name,
            start: invitation.start, end: invitation.start + 6 * 3600, guests: 30, votes: 0,
        });
        player.party.attending.push(invitation.partyId);
        return ok({ message: `You will be at ${host.name}'s party. Its doors open in the party center.` });
    },

    'partycenter/invitations/reject'(player, fields) {
        const invitation = invitationOf(player, fields.text('party_id'));
        player.party.invitations = player.party.invitations.filter((each) => each !== invitation);
        return ok({ message: 'You declined the invitation.' });
    },

    'party/planning/bridesmaid/accept/invitation'(player, fields) {
        const invitation = bridesmaidInvitationOf(player, fields.text('party_id'));
        if (player.party.bride) refuse('You already help a bride. Leave her first to help another.');
        player.party.bridesmaidInvitations = player.party.bridesmaidInvitations.filter((each) => each !== invitation);
        const host = ladyById(invitation.host);
        player.party.bride = { partyId: invitation.partyId, host: invitation.host, name: `${host.name}'s wedding` };
        return ok({ message: `${host.name} is so happy: you are her bridesmaid now!` });
    },

    'party/planning/bridesmaid/reject/invitation'(player, fields) {
        const invitation = bridesmaidInvitationOf(player, fields.text('party_id'));
        player.party.bridesmaidInvitations = player.party.bridesmaidInvitations.filter((each) => each !== invitation);
        return ok({ message: 'You told the bride that you cannot help her.' });
    },

    'partycenter/leave/as/bridesmaid'(player, fields) {
        const { bride } = player.party;
        if (!bride || String(bride.partyId) !== fields.text('party_id')) refuse('You are not her bridesmaid.');
        fields.text('step');
        player.party.bride = null;
        return ok({ message: 'You are no longer her bridesmaid.' });
    },

    /** Whom she may invite to her party from the chat: she may, while a party of hers is planned. */
    'partycenter/get/invited/ladies': (player) =>
        ok({
            can_invite_ladies: player.party.own.some((party) => statusOf(party) === PLANNING),
            invited_ladies: player.party.invited.map(String),
        }),

    'party/get/photos'(player, fields) {
        const party = found(partyById(player, fields.text('party_id')), 'party');
        return albumOf(party);
    },

    /** A photo of a party's album becomes hers, in her own gallery. */
    'party/add/gallery/photo'(player, fields) {
        const party = found(partyById(player, fields.text('party_id')), 'party');
        const photo = found(albumOf(party).find(({ id }) => id === fields.text('photo_id')), 'photo');
        const { gallery } = player;
        if (gallery.photos.length >= gallery.photoSlots) refuse('Your gallery is full.');
        keepPhoto(player, { name: photo.name, url: photo.url });
        return ok({ message: 'The photo is in your gallery now.' });
    },

    'party/get/photosForContest'(player, fields) {
        const party = contestParty(player, fields);
        return ok(page(contestOf(player, party), Math.max(1, fields.number('page', 1))));
    },

    'party/get/searchPhotos'(player, fields) {
        const party = contestParty(player, fields);
        const ids = new Set(findByName(player, fields.text('name', '')).map((lady) => String(lady.id)));
        const entries = contestOf(player, party).filter((entry) => ids.has(entry.lady_id));
        return ok({ photos: { items: entries, last_page: 'true' } });
    },

    'party/photo/vote'(player, fields) {
        const party = contestParty(player, fields);
        const lady = found(ladyById(fields.number('lady_id')), 'lady');
        const voted = (player.party.votes[party.id] ??= []);
        if (voted.includes(lady.id)) refuse('You have voted for her photo already.');
        voted.push(lady.id);
        return ok({ message: `Your vote for ${lady.name} is counted.` });
    },
};
