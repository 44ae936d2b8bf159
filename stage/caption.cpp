// The titles of stages and bosses, typed out over a dark band, and "AREA CLEARED".
#include "stage/caption.h"

#include <algorithm>
#include <string_view>

#include "core/actors/collision.h"
#include "render/queue.h"
#include "render/text.h"
#include "stage/behaviours.h"

namespace {

// Draws a caption that fades in, types out its two lines and fades away. spawn_caption fills the
// spawn template with a number and zeroed counters; update_stage_caption then runs on that actor,
// looks the number up in TITLES, and takes the fade, the typing rhythm and the removal from its
// age. Caption is the view of the actor's registers that both sides share.
struct Title {
    CaptionNumber number;
    std::string_view first_line, second_line;
};

constexpr Title TITLES[] = {
    {CAPTION_ORBIT, "EARTH 'FORTE' ORBIT", "+1232 JUN 21"},
    {CAPTION_OCEAN, "'FORTE' PABLIC OCEAN", "+1232 JUN 20"},
    {CAPTION_TOWER, "THE 'SILVER TOWER'", "+1232 JUN 21"},
    {CAPTION_MOON_BASE, "NEAR THE 'MOON BASE'", "+1232 JUN 22"},
    {CAPTION_FORTRESS, "'SUN SET' ISLAND FORTRESS", "+1232 JUN 21"},
    {CAPTION_ORBIT_BOSS, "The JUGGERNAUT", "Stable Judgment"},
    {CAPTION_OCEAN_BOSS, "FLYING FLEET FLAG SHIP", "Black Light Magician"},
    {CAPTION_TOWER_BOSS, "INTERCEPTION WARSHIP", "Rising SUN"},
    {CAPTION_FINAL_BOSS, "FINAL-NODE-", "Last Emperor"},
    {CAPTION_FORTRESS_BOSS, "ABSOLUTE PROTECTOR", "Roulette of Death"},
};

constexpr int FADE_UPDATES = 10;
constexpr int LAST_AGE = 140;

// The members are references, so a copy passed by value, even a const one, still writes to the
// actor.
struct Caption {
    Actor& self;
    u8& number = self.b0;
    u8& age = self.b1;
    u16& first_typed = self.w0;
    u16& second_typed = self.w1;
    u16& on_second_line = self.w3;
};

// Age 0 gives 100, age 5 gives 50, ages 10 to 130 give 0, and age 140 is back at 100.
int transparency_at(int age) {
    return 10 * std::max({0, FADE_UPDATES - age, age - (LAST_AGE - FADE_UPDATES)});
}

void draw_line_of_title(std::string_view line, s32 y, int typed) {
    draw_y = y;
    draw_centred_line_typed(line, typed);
}

void type_title(Caption caption, const Title& title, int transparency) {
    const bool of_boss = title.number >= CAPTION_ORBIT_BOSS;
    const bool key_falls = caption.age % 2 == 1;
    set_text_style(
        {.kind = DRAW_TRANSLUCENT, .depth = of_boss ? -800002 : -800003, .transparency = transparency});
    draw_line_of_title(title.first_line, 104, caption.first_typed);
    if (caption.on_second_line) {
        draw_line_of_title(title.second_line, 126, caption.second_typed);
        // The length test stops the count at the full line. This line gains a letter only on odd
        // ages, for bosses too.
        if (key_falls && caption.second_typed < line_length(title.second_line)) ++caption.second_typed;
    } else if (key_falls || of_boss) {
        // A boss's first line gains a letter every update, a stage's every second one: 25
        // characters take 25 or about 50 updates.
        caption.on_second_line = ++caption.first_typed == line_length(title.first_line);
    }
}

}  // namespace

void update_stage_caption() {
    const Caption caption{cur};
    cur.collision_class = CLASS_NONE;
    const int transparency = transparency_at(caption.age);
    if (caption.age++ == LAST_AGE) remove_self();

    // This number has no entry in TITLES, so it has to be handled before the lookup.
    if (caption.number == CAPTION_AREA_CLEARED) {
        set_text_style({.kind = DRAW_TRANSLUCENT, .transparency = transparency});
        move_pen({105, 104});
        return draw_text_shadowed("AREA CLEARED");
    }
    const Title* title = std::ranges::find(TITLES, caption.number, &Title::number);
    if (title == std::end(TITLES)) return;
    if (caption.age >= FADE_UPDATES) type_title(caption, *title, transparency);
    draw_sprite({.sprite = SPRITE_CAPTION_BAND,
                 .kind = DRAW_TRANSLUCENT,
                 .at = {160, 116},
                 .depth = -800000,
                 .scale = {2100, 350},
                 .transparency = 75});
}

void spawn_caption(CaptionNumber number) {
    const Caption caption{spawn};
    spawn.type = ACTOR_STAGE_CAPTION;
    spawn.flags = 0;
    // The typing counters live in these registers, and leftovers from an earlier spawn would start
    // the lines partly typed.
    spawn.w0 = spawn.w1 = spawn.w2 = spawn.w3 = 0;
    caption.number = number;
    caption.age = 0;
    spawn_root_actor();
}

void spawn_boss_caption(CaptionNumber number) {
    spawn_caption(number);
    Caption{spawn}.number = 0;  // a boss that follows would take it for its state
}
