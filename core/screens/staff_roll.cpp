// The ending: a slowly turning picture card, and the credits rolling up over it.
#include "core/screens/staff_roll.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "core/audio/sound.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "core/screens/behaviours.h"
#include "core/screens/screen.h"
#include "render/geometry.h"
#include "render/palette.h"
#include "render/queue.h"
#include "render/text.h"

namespace {

// Plays the ending in two acts, first the turning card alone and then the card with rolling
// credits, both timed by one count of updates. The controller walks through the text by offset and
// spawns an actor for each line, which finds its words again through the same data pointer. Each
// line then moves and fades by itself until stage_progress marks the end of the text. Time or the
// trigger starts the closing fade, and end_roll leaves the scene.
enum Act : u8 { CARD_ALONE, ROLLING_TEXT };

constexpr int FADE_STEP = 10;
constexpr int TEXT_BEGINS = 42;  // seconds
constexpr int ROLL_ENDS = 135;   // seconds
constexpr int UPDATES_PER_LINE = 5;

constexpr char END_OF_TEXT = '\xFF';
constexpr std::size_t LINE_END_SIZE = 2;
constexpr std::size_t LONGEST_TEXT = std::numeric_limits<u16>::max();  // offsets are kept in word registers

struct StaffRoll : Screen {
    u8& act = self.b6;
    u16& line_clock = self.w3;
    u16& next_line = self.w4;  // an offset into the text
    u16& age = self.w5;        // in updates; also the card's angle in degrees
};

struct StaffLine {
    Actor& self;
    u8& age = self.b1;  // in half updates
    u16& offset = self.w2;
};

// The division comes first and drops any remainder. At a tick_rate of 60 there are 15 updates a
// second, so 42 seconds make 630.
int updates_in(int seconds) { return seconds * (tick_rate / 4); }

// What is left of the current actor's text from `offset` on.
std::string_view text_from(u16 offset) {
    const Bytes bytes = *cur.data_ptr;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()),
                                std::min(bytes.size(), LONGEST_TEXT));
    // substr throws if the offset lies beyond the end, so offsets must not pass the size; one
    // equal to it gives an empty view.
    return text.substr(offset);
}

bool text_ends_at(u16 offset) {
    // The test for empty has to come first, since front is undefined on an empty view.
    return text_from(offset).empty() || text_from(offset).front() == END_OF_TEXT;
}

// When the text runs out, the last lines stay where they are.
bool roll_halted() { return stage_progress == STAGE_FLAG_SET; }

void set_up_camera_and_light() {
    camera_pitch = camera_yaw = camera_roll = 0;
    camera_x = camera_y = 0;
    camera_z = -500;
    far_limit = 9000;
    depth_cue = 10;
    ambient_light = 0.34;
    light_intensity = 1.15;
    light2_on = false;
    fixed_normal = {0, 0, -1};
    model_light_dir = light_dir;
    light_angle = 0;
    light_dir.z = -0.45;
    update_view_and_lights();
}

void draw_card(int age, SpriteId front, SpriteId back) {
    const int angle = age % 360;
    // The front shows up to and including 180 degrees, the back from 181 to 359, and at 360 the
    // angle starts again from 0.
    const bool back_showing = angle > 180;
    const s32 y = back_showing ? 2 : -2;
    set_origin({});
    submit_world_quad({.points = {{{-160, y, -240}, {160, y, -240}, {160, y, 240}, {-160, y, 240}}},
                       .rotation = {angle, 225, 90},
                       .sprite = back_showing ? back : front,
                       .flags = POLY_NO_FAR_REJECT | POLY_FLIP_LIT | POLY_NO_DEPTH_CUE | POLY_UNLIT_TEXTURE |
                                POLY_REVERSED | POLY_GREY_ALT});
}

void draw_card_overlay(int transparency) {
    draw_sprite({.sprite = SPRITE_CARD_OVERLAY,
                 .kind = DRAW_ADDITIVE,
                 .at = SCREEN_CENTRE,
                 .depth = 50,
                 .scale = 100,
                 .transparency = transparency});
}

void show_card_alone(StaffRoll roll) {
    // Set during the first act only; the second act draws the card with the values left here.
    set_up_camera_and_light();
    draw_card(roll.age, SPRITE_CARD_EARLY_FRONT, SPRITE_CARD_EARLY_BACK);
    // The overlay starts fully transparent and gains 1 percent every 2 updates, until it holds at
    // 50 from age 100.
    draw_card_overlay(std::max(100 - roll.age / 2, 50));
    if (++roll.age >= updates_in(TEXT_BEGINS)) roll.act = ROLLING_TEXT;
}

void release_line(StaffRoll roll) {
    spawn.type = ACTOR_STAFF_LINE;
    spawn.set_position({SCREEN_CENTRE_X, 220, 0});
    spawn.data_ptr = cur.data_ptr;
    // Written into the actor about to be spawned, so it has to come before spawn_actor, as do the
    // position and the text pointer.
    StaffLine{spawn}.offset = roll.next_line;
    spawn_actor();

    const std::string_view rest = text_from(roll.next_line);
    // Without a CR, find returns the largest size_t. Cutting that to what is left also keeps the
    // addition below from overflowing.
    const std::size_t length = std::min(rest.find('\r'), rest.size());
    // Skips the words and their two end bytes: a line of 10 letters moves the offset by 12. The
    // bound stops it at the end of the text when the last line has no ending.
    roll.next_line += std::min(length + LINE_END_SIZE, rest.size());
    // Set as soon as the last line is released, which halts the lines already on the screen too.
    if (text_ends_at(roll.next_line)) stage_progress = STAGE_FLAG_SET;
}

void roll_text(StaffRoll roll) {
    draw_card(roll.age, SPRITE_CARD_LATE_FRONT, SPRITE_CARD_LATE_BACK);
    // Carries on from 50 and climbs to 65, which it reaches 30 updates into the second act.
    draw_card_overlay(std::min(50 + (roll.age - updates_in(TEXT_BEGINS)) / 2, 65));
    ++roll.age;
    // Lines rise 2 pixels an update, so one release every 5 updates puts them 10 pixels apart.
    if (roll.line_clock % UPDATES_PER_LINE == 0 && !text_ends_at(roll.next_line)) release_line(roll);
    ++roll.line_clock;
    if (roll.age == updates_in(ROLL_ENDS)) roll.phase = FADING_OUT;
}

void end_roll() {
    stop_sound(SOUND_SLOT_MUSIC);
    ++stage_order_index;  // past the ending's own entry
    end_screen(SCENE_FINAL_CLEAR);
}

constexpr int LINE_SOLID_FROM = 33;
constexpr int LINE_FADES_FROM = 177;
// An age of 200 is 100 updates, in which a line climbs from 220 to 20.
constexpr int LINE_LIFE = 200;

TextStyle line_style(int age) {
    const auto faded = [](int percent) {
        return TextStyle{.kind = DRAW_TRANSLUCENT, .depth = cur.z, .transparency = percent};
    };
    // Ages are even here, so transparency falls from 100 to 4 at age 32 and the line is solid from
    // 34. It then rises from 3 at 178 to 63 at 198, and the line is gone at 200.
    if (age < LINE_SOLID_FROM) return faded(100 - 3 * age);
    if (age < LINE_FADES_FROM) return {.depth = cur.z};
    return faded(age < LINE_LIFE ? 3 * (age - LINE_FADES_FROM) : 100);
}

}  // namespace

void update_staff_roll() {
    StaffRoll roll{{cur}};
    ignore_pause_key();
    draw_sprite({.sprite = SPRITE_SCENE_PICTURE,
                 .kind = DRAW_FILL,
                 .at = SCREEN_CENTRE,
                 .depth = DEPTH_BEHIND_ALL,
                 .scale = 100,
                 .colour = COLOUR_BLACK});

    // Cleared throughout the fade-in, since a mark left set by earlier use would halt the lines
    // from the start.
    if (roll.phase == FADING_IN) stage_progress = 0;
    roll.fade_in(FADE_STEP);
    if (roll.fade_out(FADE_STEP)) return end_roll();

    roll.act == CARD_ALONE ? show_card_alone(roll) : roll_text(roll);
    if (roll.trigger_fired()) roll.phase = FADING_OUT;
}

void update_staff_line() {
    StaffLine line{cur};
    set_text_style(line_style(line.age));
    draw_y = cur.y;
    draw_centred_line_wide(text_from(line.offset));

    // Checked before the halt, but a halted line no longer ages, so those still in view remain
    // until the scene ends.
    if (line.age >= LINE_LIFE) cur_alive = false;
    if (roll_halted()) return;
    line.age += 2;
    cur.y -= 2;
}
