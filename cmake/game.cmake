# The whole game but for its entry point and its back end, so that tests and tools run the code that ships.

sources_under(game_sources core render stage bosses)
list(FILTER game_sources EXCLUDE REGEX "/(main|save_file)\\.cpp$")
add_library(game OBJECT ${game_sources})

# What the game and the settings tool share: the settings file, and the folder it lies in.
add_library(save_file STATIC core/data/save_file.cpp platform/program_folder.cpp)
target_link_libraries(game PUBLIC save_file platform)

add_executable(corvgame core/app/main.cpp)
target_link_libraries(corvgame PRIVATE game builtin_resources platform_desktop)
add_dependencies(corvgame gfxpack bgmpack)
output_to(${GAME_DIR} corvgame)

# The game on the headless back end, with the built packs at hand: what tests and tools link.
add_library(headless_game INTERFACE)
target_sources(headless_game INTERFACE $<TARGET_OBJECTS:game> $<TARGET_OBJECTS:builtin_resources>)
target_link_libraries(headless_game INTERFACE game builtin_resources platform_headless)
target_compile_definitions(headless_game INTERFACE BUILT_GAME_DIR="${GAME_DIR}")
add_dependencies(headless_game gfxpack bgmpack)
