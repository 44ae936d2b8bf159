// The menu's controller: the background, the current page, and the ways out.
#include "core/audio/sound.h"
#include "core/data/ending.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"
#include "core/screens/behaviours.h"
#include "core/screens/menu/menu.h"
#include "platform/system.h"
#include "render/palette.h"
#include "render/queue.h"

namespace {

// Runs the menu from the current actor: each update draws the scrolling background, runs the open
// page, then steps the fades. A page that wants to leave does not change the scene itself. It
// passes a way out to leave, the code travels in the phase while the screen fades to black, and
// take_way_out acts on it at the last step. Games start from there through start_game, which fills
// the shared run state before the scene ends.
constexpr int FADE_STEP = 5;
constexpr int TIME_OUT = 5400;  // ticks, whatever the player does

constexpr s32 TRIAL_ORDER_ENTRY = 8;
constexpr s32 BOSS_BATTLE_ORDER_ENTRY = 10;

// Three strips that scroll down the screen and come back in at the top.
struct Layer {
    SpriteId sprite;
    DrawKind kind;
    s32 depth;
    int speed;
    int first_var;  // the strips' y positions are three of stage_vars
};

constexpr Layer LAYERS[] = {
    {.sprite = SPRITE_MENU_SLOW_LAYER, .kind = DRAW_OPAQUE, .depth = 20010, .speed = 4, .first_var = 11},
    {.sprite = SPRITE_MENU_FAST_LAYER,
     .kind = DRAW_ADDITIVE_FULL,
     .depth = 20000,
     .speed = 8,
     .first_var = 14},
};

void scroll_layer(const Layer& layer) {
    constexpr int STRIPS = 3, STRIP_HEIGHT = 120, TOP = -STRIP_HEIGHT / 2;
    for (int strip = 0; strip < STRIPS; ++strip) {
        // The strips use their three variables in reverse: with first_var 11, strip 0 is kept in
        // 13, strip 1 in 12 and strip 2 in 11.
        s32& y = stage_vars[layer.first_var + STRIPS - 1 - strip];
        // The first tick lays the strips at -60, 60 and 180, whatever the shared variables held
        // before.
        if (scene_tick == 0) y = TOP + strip * STRIP_HEIGHT;
        draw_sprite({.flags = DRAW_FLAG_EVERY_TICK,
                     .sprite = layer.sprite,
                     .kind = layer.kind,
                     .at = {SCREEN_CENTRE_X, y},
                     .depth = layer.depth,
                     .scale = 100});
        y += layer.speed;
        // Going back by the whole 360 pixels, rather than to a fixed top, keeps the strips 120
        // apart even when a speed does not land on the limit exactly. A strip that reaches 300
        // comes back at -60.
        if (y >= TOP + STRIPS * STRIP_HEIGHT) y -= STRIPS * STRIP_HEIGHT;
    }
}

void draw_background() {
    for (const Layer& layer : LAYERS) scroll_layer(layer);
    draw_sprite({.flags = DRAW_FLAG_EVERY_TICK,
                 .sprite = SPRITE_SCENE_PICTURE,
                 .kind = DRAW_FILL,
                 .at = SCREEN_CENTRE,
                 .depth = DEPTH_BEHIND_ALL,
                 .scale = 100,
                 .colour = COLOUR_BLUE});
}

void run_page(Menu menu) {
    if (menu.age == 0) open_operation_page(menu);
    // Read after the opening above, so the first update already runs the first page, and before
    // the time-out, so whatever leave does to the menu cannot change which page is handled now.
    const u8 page = menu.page;
    if (++menu.age >= TIME_OUT) menu.leave(MENU_TO_LOGO);
    switch (page) {
        case PAGE_OPERATION: run_operation_page(menu); break;
        case PAGE_SET_UP: run_set_up_page(menu); break;
        case PAGE_SPECIAL: run_special_page(menu); break;
        case PAGE_SCORE_REPORT: run_score_report_page(menu); break;
    }
    // Counted down after the page has run, in the same update that set it. A delay of 8 therefore
    // lets the next step through 8 updates later.
    if (menu.repeat_delay != 0) --menu.repeat_delay;
}

void start_game(s32 order_entry, ScoreSlot slot) {
    stage_order_index = order_entry;
    score_slot = slot;
    scores[slot] = 0;
    // The sum is made unsigned because signed overflow is undefined; past the highest value the
    // count wraps to the lowest.
    save_data.games_started = static_cast<s32>(static_cast<u32>(save_data.games_started) + 1);
    equip_ship();
    end_screen(SCENE_STAGE);
}

void start_seeded_game(s32 order_entry, ScoreSlot slot) {
    start_game(order_entry, slot);
    // Only new and continued games are seeded from the clock; the trial and the boss battle call
    // start_game directly.
    seed_random(platform::tick_count());
}

// F5 and F6 skip the first stages.
s32 first_order_entry() { return key_held(platform::KEY_F6) ? 2 : key_held(platform::KEY_F5) ? 1 : 0; }

void take_way_out(MenuWayOut way) {
    switch (way) {
        case MENU_TO_NEW_GAME: return start_seeded_game(first_order_entry(), SCORE_SLOT_NORMAL);
        // Hands the current entry and slot back in: the stage is kept, but start_game still sets
        // that slot's score to 0.
        case MENU_TO_CONTINUE: return start_seeded_game(stage_order_index, score_slot);
        case MENU_TO_TRIAL: return start_game(TRIAL_ORDER_ENTRY, SCORE_SLOT_TRIAL);
        case MENU_TO_BOSS_BATTLE: return start_game(BOSS_BATTLE_ORDER_ENTRY, SCORE_SLOT_BOSS_BATTLE);
        case MENU_TO_LOGO: stop_sound(SOUND_SLOT_MUSIC); return end_screen(SCENE_LOGO);
        case MENU_TO_EXIT:
            stop_sound(SOUND_SLOT_MUSIC);
            request_shut_down();
            return end_screen(SCENE_MENU);
    }
}

}  // namespace

void update_menu_screen() {
    Menu menu{{cur}};
    ignore_pause_key();
    draw_background();
    // Without a page the background and the fades still run, but the time-out stands still.
    if (menu.page != PAGE_NONE) run_page(menu);

    menu.fade_in(FADE_STEP);
    // At 5 percent a step, a fade from full brightness takes 20 updates, and the way out is taken
    // on the last of them.
    if (menu.fade_out(FADE_STEP)) take_way_out(static_cast<MenuWayOut>(menu.phase));
}
