// Text and numbers, a glyph sprite to each character.
#include "render/text.h"

#include <algorithm>

#include "render/display.h"
#include "render/queue.h"

namespace {

// Draws strings and numbers as glyph sprites at a shared pen, which moves right after each
// character. set_text_style and move_pen set the state that later calls use, and it holds until it
// is changed. Centred lines choose their own draw_x but keep draw_y. Otherwise a call carries on
// where the last one left the pen.
constexpr int PITCH = 9;
constexpr int SHADOW_TRANSPARENCY = 50;  // under solid text

enum class Shadow { NONE, CAST };

// The glyphs start at the space, so 'A', code 65, is sprite 256 + 65 - 32 = 289. The depth is
// multiplied in 64 bits so that the product cannot overflow before it is narrowed.
void put_glyph(int code) {
    const int size = request_scale();
    draw_sprite({.flags = text_flags,
                 .sprite = SPRITE_GLYPH + code - ' ',
                 .kind = text_kind,
                 .at = {draw_x * size, draw_y * size},
                 .depth = static_cast<s32>(s64{draw_depth} * size),
                 .scale = {draw_scale_x * size, draw_scale_y * size},
                 .transparency = text_transparency});
}

void put_shadow(int code, int transparency) {
    if (!sheets_exist()) return;
    draw_sprite({.flags = text_flags,
                 .sprite = SPRITE_GLYPH_SHADOW + code - ' ',
                 .kind = DRAW_TRANSLUCENT,
                 .at = {draw_x + 1, draw_y},
                 .depth = draw_depth + 1,
                 .transparency = transparency});
}

double text_size() { return draw_scale_x / 100.0; }

// `Code` says whether bytes from 128 up count as negative.
template <class Code>
void put_text(std::string_view text, int pitch, Shadow shadow = Shadow::NONE) {
    for (const char character : text) {
        const Code code = static_cast<Code>(character);
        put_glyph(code);
        // The shadow fades along with its text: a text transparency of 0 gives 50, and 40 gives
        // 70.
        if (shadow == Shadow::CAST) put_shadow(code, SHADOW_TRANSPARENCY + text_transparency / 2);
        // Cut to whole pixels at each character: at half size a pitch of 9 moves the pen by 4, not
        // 4.5.
        draw_x += truncated(pitch * text_size());
    }
}

// Without the end character the whole text is returned.
std::string_view up_to(char end, std::string_view text) { return text.substr(0, text.find(end)); }

// Half a glyph is added because sprites are placed by their centres. Ten characters at pitch 9 and
// full size are 90 wide, so the pen starts 45 - 5 = 40 left of the middle.
void centre_pen(std::string_view line, int pitch, int half_glyph) {
    const double width = static_cast<double>(pitch * line.size()) * text_size();
    draw_x = truncated((SCREEN_WIDTH - width) / 2 + half_glyph * text_size());
}

void put_centred(std::string_view text, int pitch) {
    const std::string_view line = up_to('\r', text);
    centre_pen(line, pitch, 5);
    put_text<u8>(line, pitch);
}

// Shows leading zeros, and all nines for a value too large: with 3 digits, 7 becomes 007 and 1234
// becomes 999. More than 9 digits would overflow the limit.
void put_number(u32 value, int digits, Shadow shadow) {
    u32 limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    value = std::min(value, limit - 1);
    for (u32 place = limit / 10; place > 0; place /= 10) {
        const int code = '0' + static_cast<int>(value / place % 10);
        put_glyph(code);
        if (shadow == Shadow::CAST) put_shadow(code, SHADOW_TRANSPARENCY);
        draw_x += PITCH;
    }
}

}  // namespace

void set_text_style(const TextStyle& style) {
    text_flags = static_cast<u16>(style.flags);
    text_kind = style.kind;
    text_transparency = static_cast<u16>(style.transparency);
    draw_depth = style.depth;
    // Each new style goes back to full size, so another scale has to be set after this call.
    draw_scale_x = draw_scale_y = 100;
}

void move_pen(Vec2 to) { draw_x = to.x, draw_y = to.y; }

void draw_text(std::string_view text) { put_text<s8>(up_to('\0', text), PITCH); }
void draw_text_shadowed(std::string_view text) { put_text<s8>(up_to('\0', text), PITCH, Shadow::CAST); }

void draw_centred_line(std::string_view text) { put_centred(text, PITCH); }
void draw_centred_line_wide(std::string_view text) { put_centred(text, PITCH + 1); }

// Centred by the full line, so the text stays put while it is being typed. A count of 0 already
// shows one character, and -1 wraps to 65535 and shows up to 65536.
void draw_centred_line_typed(std::string_view text, int count) {
    const std::string_view line = up_to('\r', up_to('\0', text));
    centre_pen(line, PITCH - 1, 4);
    put_text<s8>(line.substr(0, static_cast<u16>(count) + 1), PITCH - 1);
}

// Counts up to the terminator only; a carriage return is counted like any other character.
int line_length(std::string_view text) { return static_cast<int>(up_to('\0', text).size()); }

void draw_number3(u32 value) { put_number(value, 3, Shadow::NONE); }
void draw_number7(u32 value) { put_number(value, 7, Shadow::NONE); }
void draw_number5_shadowed(u32 value) { put_number(value, 5, Shadow::CAST); }
void draw_number6_shadowed(u32 value) { put_number(value, 6, Shadow::CAST); }
void draw_number7_shadowed(u32 value) { put_number(value, 7, Shadow::CAST); }
