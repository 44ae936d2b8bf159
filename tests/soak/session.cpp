// One start of the game, played at random. Its seed decides everything.
#include "tests/soak/session.h"

#include <algorithm>
#include <iterator>

#include "core/actors/actors.h"
#include "core/actors/collision.h"
#include "core/actors/script_reader.h"
#include "core/data/run_state.h"
#include "platform/device3d.h"
#include "stage/scripts/waves.h"
#include "tests/support/tower_director.h"

namespace {

using enum platform::Key;

// The seed picks an index into this list, so a stage added or moved changes what existing seeds
// play.
constexpr StageNumber STAGES[] = {STAGE_OCEAN, STAGE_FORTRESS, STAGE_MOON_BASE, STAGE_ORBIT, STAGE_TOWER};
constexpr int TICKS_FROM_LOGO = 12000;
constexpr int USUAL_SCRIPT_INTERVAL = 15;

// No behaviour has this number, so such an actor only takes up its slot.
constexpr ActorType BALLAST{3};

// The ending runs in the stage scene as well and is told apart by its stage number alone.
bool in_play() { return scene == SCENE_STAGE && scene_tick > 0 && stage_number != STAGE_ORDER_ENDING; }
bool is_free(const Actor& actor) { return actor.flags == 0; }

// Random play alone would seldom see a boss's later forms.
void wear_enemies_down() {
    for (Actor& actor : actors) {
        // The division rounds down: 1600 falls to 1500, but anything below 16 stays as it is.
        // Wearing down therefore never kills, and the last blow is left to the play itself.
        if (actor.collision_class == CLASS_ENEMY && !actor.dying()) actor.hp -= actor.hp / 16;
    }
}

}  // namespace

Session::Session(u32 seed, Tally& tally) : dice_(seed), tally_(tally) {
    // Five stages make this a remainder by 6. Seed 7 gives 1, the fortress; seed 11 gives 5, which
    // is past the list, so the entry stays empty and the session begins at the logo.
    if (const u32 place = seed % (std::size(STAGES) + 1); place < std::size(STAGES)) order_entry_ = place;
    // All choices draw from one engine, so a draw added, dropped or moved here alters everything
    // that follows it for the same seed.
    invulnerable_ = !dice_.one_in(5);
    uses_hot_keys_ = dice_.one_in(3);
    watches_staff_roll_ = dice_.one_in(10);
    wears_enemies_down_ = dice_.one_in(2);
    script_interval_ = dice_.one_of({USUAL_SCRIPT_INTERVAL, 4, 0});
    choose_settings();
    choose_machine();
    game_.machine.clock.tick_count = seed;
}

void Session::choose_settings() {
    // below(n) yields 0 to n - 1, hence the added 1 where a setting starts at 1: the scale is 1 or
    // 2, while the volume runs from 0 to 100.
    game_.settings = {
        .fast_screen = dice_.below(3),
        .present_scale = 1 + dice_.below(2),
        .translucency_off = dice_.below(2),
        .renderer = dice_.below(2) + (dice_.one_in(3) ? RENDERER_D3D : RENDERER_SYSTEM),  // 3D is far slower
        .draw_rate = 1 + dice_.below(2),
        .sound_mode = dice_.below(3),
        .force_feedback = dice_.below(2),
        .effect_volume = dice_.below(101),
        .ship = dice_.below(3),
        .game_level = dice_.below(7),
        .graphics_level = dice_.below(8),
        .option_e = dice_.below(2),
    };
}

void Session::choose_machine() {
    platform::headless::Machine& machine = game_.machine;
    machine.screen.format = dice_.one_of({platform::PixelFormat::RGB565, platform::PixelFormat::RGB555});
    machine.screen.has_small_mode = !dice_.one_in(4);
    machine.speakers.recording = dice_.one_in(4);
    machine.force_stick.attached = true;
    // From 0 to 15 tracks, so a disc without any also comes up.
    machine.cd.track_count = dice_.below(16);
    platform::device3d_abilities = {.max_texture_size = dice_.one_of({256, 512}),
                                    .gouraud = !dice_.one_in(4)};
}

void Session::describe(std::ostream& out) const {
    const SaveData& settings = *game_.settings;
    // This asks whether there is an entry, not whether it is nonzero: entry 0 is the ocean, not
    // the logo. What is printed is the stage's number, not its place in the list.
    out << (order_entry_ ? "stage " + std::to_string(STAGES[*order_entry_]) : "logo") << ", ship "
        << settings.ship << ", renderer " << settings.renderer << ", graphics " << settings.graphics_level
        << ", draw rate " << settings.draw_rate << ", screen " << settings.fast_screen << '/'
        << settings.present_scale << ", translucency off " << settings.translucency_off
        << ", script interval " << script_interval_;
}

bool Session::play(long limit) {
    game_.lend_missing_sheets();
    if (order_entry_) {
        // One stage, the ending, then the title, which the loop below takes as the end of the
        // session.
        game_.set_stage_order({STAGES[*order_entry_], STAGE_ORDER_ENDING, STAGE_ORDER_TO_TITLE});
    } else {
        // A session from the logo does not stop at the title, so it gets a tighter limit: 40000
        // becomes 12000, while 5000 stays 5000.
        limit = std::min<long>(limit, TICKS_FROM_LOGO);
    }
    if (!game_.boot()) return false;
    if (order_entry_) game_.start_stage();

    // The tally already holds the ticks of earlier sessions. With 50000 on it and a limit of
    // 40000, this session may go on to 90000.
    const long last_tick = tally_.ticks + limit;
    while (game_.running() && tally_.ticks < last_tick && !(order_entry_ && scene == SCENE_TITLE)) run_tick();
    // A nonzero exit code counts as a failure, even when the loop ended as it should.
    return game_.quit() == 0;
}

void Session::run_tick() {
    // Keys and faults are set before the tick, so that the game meets them in this very tick.
    work_keys();
    cause_faults();
    if (in_play()) {
        direct_stage();
        crowd_actor_table();
    }
    const int waits_before = game_.machine.clock.event_waits;
    game_.tick();
    // A tick in which the game waited for an event is left out of the tally, and so does not use
    // up the limit either.
    if (game_.machine.clock.event_waits == waits_before) take_stock();
    // The mixing matters, not its result.
    game_.machine.speakers.recorded.clear();
    game_.machine.speakers.recorded_ms = 0;
}

void Session::work_keys() {
    platform::KeyboardState& keys = game_.machine.controls.keys;
    for (const platform::Key key :
         {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_SPACE, KEY_LEFT_CTRL, KEY_X, KEY_C}) {
        // A flip holds or releases the key until the next one, about 25 ticks later on average.
        if (dice_.one_in(25)) keys.flip(key);
    }
    // With these keys let go, they cannot disturb the staff roll. The hot keys and Escape are set
    // further down and can still come.
    if (watches_staff_roll_ && scene == SCENE_STAGE && stage_number == STAGE_ORDER_ENDING) keys.reset();
    for (const platform::Key key : {KEY_HOME, KEY_F1, KEY_F2, KEY_F3}) {
        // Set afresh every tick, so a press lasts one tick unless the dice repeat it.
        keys[key] = uses_hot_keys_ && dice_.one_in(500);
    }
    // Escape is rare in play but comes every other tick or so during a pause, or the session would
    // spend its ticks paused.
    keys[KEY_ESCAPE] = dice_.one_in(pause_latch >= PAUSE_HELD ? 2 : 1000);
}

void Session::cause_faults() {
    if (dice_.one_in(700)) {
        game_.lose_surfaces();
        ++tally_.surface_losses;
    }
    if (dice_.one_in(1500)) {
        game_.lose_focus();
        ++tally_.focus_losses;
    }
    if (pause_latch == PAUSE_FOCUS_LOST && dice_.one_in(3)) {
        // The comma keeps the count under the same condition. The surfaces go before the focus
        // returns, so the game comes back to find both troubles at once.
        if (dice_.one_in(2)) game_.lose_surfaces(), ++tally_.surface_losses;
        game_.regain_focus();
    }
    if (dice_.one_in(3000)) game_.machine.speakers.starts_to_fail = 1;
    if (dice_.one_in(3000)) game_.machine.controls.keyboard_reads_to_fail = 2;
    if (dice_.one_in(3000)) game_.machine.force_stick.acquired = false;
}

// For a while every slot is taken as soon as it is free, but for the odd one that is given back.
void Session::crowd_actor_table() {
    // A spell lasts 1 to 400 ticks and is counted down only in play.
    if (crowded_ticks_left_ == 0 && dice_.one_in(1500)) crowded_ticks_left_ = 1 + dice_.below(400);
    if (crowded_ticks_left_ == 0) return;
    --crowded_ticks_left_;
    for (Actor& actor : std::span(actors).subspan(FIRST_ACTOR_SLOT)) {
        if (is_free(actor)) actor = {.flags = ACTOR_FLAG_USED, .type = BALLAST};
        // In the spell's last tick the count is already 0, so all ballast goes, even what the line
        // above has just put in.
        if (actor.type == BALLAST && (crowded_ticks_left_ == 0 || dice_.one_in(2000))) actor.flags = 0;
    }
}

void Session::direct_stage() {
    debug_invulnerable = invulnerable_;
    // A hurried script crowds the screen, but must leave the boss its time.
    const Bytes done = stage_script_data.first(stage_script_pos);
    const bool boss_has_come = std::ranges::find(done, SCRIPT_BOSS) != done.end();
    // The chosen interval holds only until the boss byte is among those already read; from then on
    // the usual 15 applies.
    stage_script_interval = boss_has_come ? USUAL_SCRIPT_INTERVAL : script_interval_;
    if (wears_enemies_down_ && dice_.one_in(50)) wear_enemies_down();
    if (stage_number == STAGE_TOWER && pause_latch < PAUSE_FOCUS_LOST) direct_tower();
}

void Session::take_stock() {
    ++tally_.ticks;
    if (in_play()) ++tally_.ticks_in_play;
    // Ballast counts as taken here, though it is kept out of the actor types below.
    if (std::none_of(actors.begin() + FIRST_ACTOR_SLOT, actors.end(), is_free))
        ++tally_.ticks_with_full_table;
    if (!first_of_pair()) return;
    for (const Actor& actor : actors) {
        if (!is_free(actor) && actor.type != BALLAST) tally_.actor_types.insert(actor.type);
    }
}
