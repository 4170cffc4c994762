import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { io } from 'socket.io-client';
import { flatSvg } from '../art/figures/flats.js';
import { CARS } from '../features/cars/garage.js';
import * as town from '../features/town/cast.js';
import { commentsOn } from '../features/town/comments.js';
import { fresh, presets, veteran } from '../features/town/player.js';
import { startSandbox } from './sandbox.js';

const { cast, clubs, FRIEND, IGNORE, MEMBER, PRESIDENT, VICE } = town;

const newPlayer = (...presetNames) => {
    const player = { id: 1001, ladyId: 2001, name: 'Vivienne', level: 25, ...fresh() };
    player.town = { ...player.town, ...veteran().town };
    for (const name of presetNames) presets[name](player);
    return player;
};

const unique = (values) => new Set(values).size === values.length;

test('every lady and club has an id of her own, and whatever names one leads to one', () => {
    const ladies = cast();
    assert.ok(ladies.length >= 40 && clubs().length > 30);
    assert.ok(unique(ladies.map(({ id }) => id)) && unique(ladies.map(({ playerId }) => playerId)));
    assert.ok(
        ladies.every(({ id, playerId }) => id > 2001 && playerId === id - 1000),
        'none is the player',
    );
    assert.ok(unique(ladies.flatMap(({ pets }) => pets.map(({ id }) => id))));
    assert.ok(unique(clubs().map(({ id }) => id)));
    for (const lady of ladies) {
        assert.equal(town.ladyById(String(lady.id)), lady);
        assert.equal(town.ladyByPlayerId(lady.playerId), lady);
        assert.ok(lady.club === null || town.clubById(lady.club), `${lady.name}'s club`);
        assert.ok(
            lady.cars.every((car) => CARS[car]),
            `${lady.name}'s cars`,
        );
    }
    for (const playerId of Object.keys(newPlayer().town.connections)) assert.ok(town.ladyByPlayerId(playerId));
});

test('the cast has the names that show faults: long, Arabic, and with markup', () => {
    const names = cast().map(({ name }) => name);
    assert.ok(names.some((name) => name.length > 40));
    assert.ok(names.filter((name) => /[\u0600-\u06FF]/.test(name)).length >= 4);
    assert.ok(names.includes('<b>Zoë & "Mia"</b>'));
});

test('every club has one president, the roles are the server numbers, and club 1 has each of them', () => {
    for (const club of clubs()) {
        const members = town.ladiesOfClub(club.id);
        assert.deepEqual(members.filter(({ role }) => role === PRESIDENT).length, 1, club.name);
        assert.equal(members[0].role, PRESIDENT);
        assert.ok(members.every(({ role }) => [PRESIDENT, VICE, MEMBER].includes(role)));
    }
    assert.deepEqual(new Set(town.ladiesOfClub(1).map(({ role }) => role)), new Set([PRESIDENT, VICE, MEMBER]));
    assert.ok(
        cast().some(({ club }) => club === null),
        'someone has no club',
    );
});

test('the player joins the members of her club, and as its president she is its only one', () => {
    const presidents = (player) =>
        town
            .membersOfClub(player, 1)
            .filter(({ role }) => role === PRESIDENT)
            .map(({ lady }) => lady.id);
    const vice = town.membersOfClub(newPlayer(), 1);
    assert.ok(vice.some(({ lady, role }) => lady.isPlayer && role === VICE));
    assert.deepEqual(presidents(newPlayer()), [2101]);
    assert.deepEqual(presidents(newPlayer('club-president')), [2001]);
    assert.equal(town.membersOfClub(newPlayer('clubless'), 1).length, town.ladiesOfClub(1).length);
});

test('club logos are sprites that the client ships', () => {
    const sheet = readFileSync(new URL('../../assets/Icons/ClubsLogos.sheet.svg', import.meta.url), 'utf8');
    const colours = new Map(
        [...sheet.matchAll(/<g id="(\w+-\d+)-" [^>]*data-colors="([^"]+)"/g)].map(([, name, list]) => [
            name,
            list.split(' ').length,
        ]),
    );
    const shipped = ({ name, num, color }) => color >= 1 && color <= (colours.get(`${name}-${num}`) ?? 0);
    for (const { logo, name } of clubs()) assert.ok(shipped(logo.big) && shipped(logo.small), name);
});

test('the looks of the cast can be drawn', () => {
    for (const lady of cast().slice(0, 8)) {
        const [, figure, view, spelling] = town.pictureOf(lady).match(/^img\/flat\/(\w+)\/(\w+)\/(.+)\.png$/);
        assert.ok(flatSvg(figure, view, spelling), lady.name);
    }
});

test('friends, rivals and the ignored are told apart, and presets take them away', () => {
    const player = newPlayer();
    assert.ok(town.friendsOf(player).length >= 10);
    assert.ok(town.ignoresOf(player).length >= 1 && town.opponentsOf(player).length >= 1);
    assert.deepEqual(town.friendsOf(newPlayer('no-friends')), []);
    assert.deepEqual(town.ignoresOf(newPlayer('no-friends')), town.ignoresOf(player));
    const lady = town.ladyById(2110);
    town.connect(player, lady, IGNORE);
    assert.equal(town.connectionOf(player, lady), IGNORE);
    town.connect(player, lady, undefined);
    assert.equal(town.connectionOf(player, lady), undefined);
    assert.equal(town.connectionOf(player, town.ladyById(2101)), FRIEND);
});

test('a name is found by any part of it in any case, the names that begin with it first', () => {
    const names = (text) => town.findByName(newPlayer(), text).map(({ name }) => name);
    assert.deepEqual(names('ISA'), ['Isabella']);
    const starts = names('ma').map((name) => name.toLowerCase().startsWith('ma'));
    assert.deepEqual(
        starts,
        [...starts].sort((a, b) => b - a),
    );
    assert.ok(starts.includes(true) && starts.includes(false));
    assert.deepEqual(names('لى'), ['ليلى']);
    assert.deepEqual(names('"mia"'), ['<b>Zoë & "Mia"</b>']);
    assert.deepEqual(names('vivi'), ['Vivienne']);
    assert.deepEqual(names('nobody here'), []);
});

const signedIn = async (context) => {
    const sandbox = await startSandbox(context);
    const ask = async (route, fields = {}) => (await sandbox.post(route, { token: 'sandbox-token', ...fields })).json();
    return { ...sandbox, ask };
};

test('another lady answers the profile routes by lady and by player id, and her club and tie come with her', async (context) => {
    const { ask, control } = await signedIn(context);
    const byLady = await ask('player/get/profile/by/lady/id', { lady_id: '2104' });
    assert.deepEqual(await ask('player/get/profile', { id: '1104' }), byLady);
    assert.equal(byLady.lady_name, '<b>Zoë & "Mia"</b>');
    assert.equal(byLady.profile_info_as_text.includes('<'), false, 'what she wrote comes entity-encoded');
    assert.deepEqual([byLady.guild_id, byLady.player_connection, byLady.pet], ['1', '0', true]);
    const stranger = await ask('player/get/profile/by/lady/id', { lady_id: '2140' });
    assert.deepEqual([stranger.guild_id, stranger.boyfriend, stranger.cars_count], [false, false, '0']);
    const own = await ask('player/get/profile/by/lady/id', { lady_id: '2001' });
    assert.deepEqual([own.lady_name, own.guild_id, own.guild_name], ['Vivienne', '1', 'Velvet Rose']);
    assert.equal((await ask('player/get/profile/by/lady/id', { lady_id: '99999' })).player_id, false);
    assert.deepEqual((await ask('player/get/stats')).guild, { id: '1', name: 'Velvet Rose', role: 'VicePresident' });
    await control('player', { lang: 'ar' });
    const arabic = await ask('player/get/profile/by/lady/id', { lady_id: '2104' });
    assert.deepEqual([arabic.arena_division_name, arabic.lady_name], ['الدوري الذهبي', byLady.lady_name]);
});

test('search answers rows of texts, and a random lady is never one whom she ignores', async (context) => {
    const { ask } = await signedIn(context);
    assert.deepEqual(await ask('lady/search/by/name', { name: 'camil' }), [
        { id: '2102', player_id: '1102', name: 'Camille', level: '34' },
    ]);
    // Her friend Scarlett comes before Harper, whom she does not know: neither name begins with the text.
    const names = (await ask('lady/search/by/name', { name: 'ar' })).map(({ name }) => name);
    assert.deepEqual(names.slice(0, 2), ['Scarlett', 'Harper']);
    const ignored = town.ignoresOf(newPlayer()).map(({ id }) => String(id));
    for (let i = 0; i < 30; i++) {
        const { data } = await ask('lady/find/random');
        assert.ok(town.ladyById(data.id) && !ignored.includes(data.id));
    }
});

test('the timeline pushes each beat once, when the clock reaches it', async (context) => {
    const sandbox = await startSandbox(context);
    const heard = [];
    const connectGame = async () => {
        const client = io(sandbox.origin, { path: '/socket.io/', transports: ['websocket'], forceNew: true });
        context.after(() => client.close());
        client.on('update_popularity_notifications', (data) => heard.push(data));
        await once(client, 'connect');
        return client;
    };
    const first = await connectGame();
    await sandbox.control('advance', { seconds: 119 });
    await sandbox.control('advance');
    assert.equal(heard.length, 0);
    await sandbox.control('advance', { seconds: 1 });
    while (heard.length === 0) await sandbox.control('advance');
    assert.equal(heard[0].notifications.has_main_notification, true);
    first.close();
    await connectGame();
    await sandbox.control('advance', { seconds: 600 });
    await sandbox.control('advance');
    assert.equal(heard.length, 1);
});

test('her own profile has more than a page of comments, by ladies of the cast, none of them on her own', () => {
    const own = commentsOn(1001, 1001);
    assert.ok(own.length > 25 && unique(own.map(({ id }) => id)));
    assert.ok(own.every(({ author, text, ago }) => town.ladyById(author.id) && text && ago > 0));
    assert.deepEqual(
        [...own].sort((a, b) => a.ago - b.ago),
        own,
        'the newest first',
    );
    for (const lady of cast()) {
        assert.ok(
            commentsOn(lady.playerId, 1001).every(({ author }) => author.id !== lady.id),
            lady.name,
        );
    }
});
