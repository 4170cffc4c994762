import { address, clock, languageFiles, ok } from '#sandbox';

const page = (name) => `${address.origin}/pages/${name}`;

export const beforeSignIn = {
    'game/get/assets/info': (player, fields) => ({
        version: fields.text('gameserver', '') || 'int',
        allowed_versions: player.allowedVersions,
        country_code: 'GB',
        default_lang: 'en',
        server_time: String(clock.now()),
        cache_version: '1',
        translations_manifest_version: languageFiles.version(),
        server_url: address.api,
        assets_url: address.assets,
        images_path: address.picture('photos'),
        chat_url: address.chat,
        graphQL_url: address.graphQL,
        gate_url: `${address.origin}/`,
        game_url: `${address.origin}/`,
        social_facebook_page: page('facebook'),
        social_instagram: page('instagram'),
        social_youtube: page('youtube'),
        social_pinterest: page('pinterest'),
        social_twitter: page('twitter'),
        social_blog_page: page('blog'),
        forum_link: page('forum'),
        help_link: page('help'),
        tos_link: page('terms'),
        pp_link: page('privacy'),
        link_account_android: 'true',
        logging_network_errors: 'false',
        logging_cache_errors: 'false',
        enabled_etag_cache: 'true',
        enabled_etag_profiling: 'false',
        ar_redirect: 'false',
    }),
};

export default {
    'socket/get/connectiondata': (player) =>
        ok({
            data: {
                serverAddress: address.origin,
                userRoom: `user-${player.id}`,
                globalRoom: 'global',
                ladyId: String(player.ladyId),
                token: 'socket-token',
            },
        }),
};
