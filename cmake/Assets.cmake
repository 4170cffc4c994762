# The target `assets` turns assets/ into build/assets, which every build type shares.
# The script finds its sources by folder and redoes only what changed, so it simply runs with every build.
add_custom_target(assets ALL
    COMMAND "${PROJECT_SOURCE_DIR}/tools/build-assets" "${PROJECT_SOURCE_DIR}/build/assets"
    COMMENT "Building assets"
    VERBATIM)

add_test(NAME BuildAssets COMMAND /usr/bin/python3 "${PROJECT_SOURCE_DIR}/tests/assets/build_assets_test.py")
