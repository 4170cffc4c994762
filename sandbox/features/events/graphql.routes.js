// The event map's GraphQL address. Each request is parsed and checked against the schema by the graphql package,
// so that the client's queries are held to another's reading of the language.

import { buildSchema, graphqlSync } from 'graphql';
import { Refusal } from '../../frame/answers.js';
import { accessTokenOf, describeMap, gridOf, isLocked, MAP_EVENT, openSquare, priceOf, triesOf, unlockZone, zoneOf } from './maps.js';

const schema = buildSchema(`
    type Query { maps(eventId: Int!): Maps }
    type Mutation { maps: MapsMutations }

    type Count { total: Int, owned: Int }
    type Tries { emerald_tries_amount: Int, max_emerald_tries_amount: Int, time_until_regenerate_emerald_try: Int }
    type Price { credits: Int, emeralds: Int, dollars: Int }
    type SquarePrice { promo_time_left: Int, price: Price, old_price: Price }
    type EventInfo {
        id: Int, title: String, type: String, started_on: String, ended_on: String, timeleft: Int,
        emerald_open_square_interval: Int, active_zone_id: Int
    }
    type ZoneReward {
        id: Int, name: String, num: Int, type: String, type_name: String, min_level: Int, modelref: String,
        default_color: Int, price: Int, currency: Int, status: String, remove_body_parts_flag: String,
        purchasable: Boolean, html_indexes: [String], html_image: String, item_type: String, flags: String,
        fashion_points: Int, total_amount: Int, thumb: String, is_promoted: Boolean, zone_id: Int, reward_type: Int,
        owned_amount: Int
    }
    type ZoneRewards { final: [ZoneReward], regular: [ZoneReward] }
    type Zone {
        id: Int, name: String, is_boyfriend_zone: Boolean, is_locked: Boolean, is_completed: Boolean,
        time_left_until_unlocked: Int, open_square_price_info: SquarePrice, unlock_price: Price,
        total_rewards_count: Count, rewards: ZoneRewards
    }
    type Maps { TotalRewardsCount: Count, LadyTriesInfo: Tries, EventInfo: EventInfo, ZonesInfo: [Zone] }

    type Square { is_opened: Boolean }
    type EnteredZone { is_completed: Boolean, map: [[Square]] }
    type ExitedZone { is_completed: Boolean }
    type Outcome { status: String, message: String }
    type Discount { open_square_price_info: SquarePrice }
    type ItemSize { size: Int, num: Int, color: Int }
    type FoundItem {
        color: Int, type_name: String, default_color: Int, fashion_points: Int, flags: String, html_image: String,
        html_indexes: [String], item_type: String, modelref: String, name: String, total_amount: Int,
        owned_amount: Int, remove_body_parts_flag: String, thumb: String, tooltip: String, type: String,
        won_color: Int, size_available: Int, data: ItemSize, min_level: Int, price: Int, currency: Int,
        status: String, purchasable: Boolean, zone_id: Int, reward_type: Int
    }
    type Found { id: Int, type: Int, amount: Int, tooltip: String, item: FoundItem }
    type OpenedSquare {
        lady_tries_info: Tries, open_square_price_info: SquarePrice, squares_left_for_open: Int, status: String,
        warning_messages: [String], rewards: [Found], final_rewards: [Found]
    }
    type MapsMutations {
        RefreshFreeTriesMutation(eventId: Int): Tries
        EnterZoneMutation(eventId: Int, zoneId: Int): EnteredZone
        ExitZoneMutation(eventId: Int, zoneId: Int): ExitedZone
        UnlockZoneMutation(eventId: Int, zoneId: Int): Outcome
        RefreshDiscountMutation(eventId: Int, zoneId: Int): Discount
        OpenGridBoxMutation(eventId: Int, zoneId: Int, positionX: Int, positionY: Int): OpenedSquare
    }
`);

/** A refusal, or a zone that cannot be entered, is told in the answer's top-level "message". */
class Told extends Error {}

function zoneFor(player, { eventId, zoneId }) {
    if (eventId !== MAP_EVENT.id) throw new Told('This event is over.');
    const zone = zoneOf(player.eventMaps, zoneId);
    if (!zone) throw new Told('There is no such zone.');
    return zone;
}

function rootFor(player) {
    const map = player.eventMaps;
    const told = (action) => (args) => {
        try {
            return action(zoneFor(player, args), args);
        } catch (error) {
            if (error instanceof Refusal) throw new Told(error.answer.message);
            throw error;
        }
    };
    const mutations = {
        RefreshFreeTriesMutation: () => triesOf(map),
        EnterZoneMutation: told((zone) => {
            if (isLocked(zone)) throw new Told('Unlock this zone first.');
            map.activeZoneId = zone.id;
            return { is_completed: zone.completed, map: gridOf(zone) };
        }),
        ExitZoneMutation: told((zone) => {
            map.activeZoneId = null;
            return { is_completed: zone.completed };
        }),
        UnlockZoneMutation: told((zone) => unlockZone(player, zone)),
        RefreshDiscountMutation: told((zone) => ({ open_square_price_info: priceOf(zone) })),
        OpenGridBoxMutation: told((zone, { positionX, positionY }) => openSquare(player, zone, positionX, positionY)),
    };
    return {
        maps: ({ eventId } = {}) => {
            if (eventId === undefined) return mutations;
            if (eventId !== MAP_EVENT.id) throw new Told('This event is over.');
            return describeMap(player);
        },
    };
}

export const beforeSignIn = {
    graphql(player, fields, { body, headers }) {
        if (headers.authorization !== `Bearer ${accessTokenOf(player)}`) {
            return { errors: [{ message: 'Not signed in.' }] };
        }
        const { query, variables, operationName } = body ?? {};
        const answer = graphqlSync({ schema, source: String(query ?? ''), rootValue: rootFor(player),
            variableValues: variables, operationName });
        const told = answer.errors?.find((error) => error.originalError instanceof Told);
        const errors = answer.errors?.map(({ message, path }) => ({ message, path }));
        return { ...(told ? { message: told.message } : {}), ...(errors ? { errors } : {}), data: answer.data };
    },
};
