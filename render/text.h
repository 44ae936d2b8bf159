// Text and numbers, a glyph sprite to each character. They start at the draw state and advance draw_x.
#pragma once

#include <string_view>

#include "core/data/draw_kind.h"
#include "core/data/maths.h"

inline DrawKind text_kind = DRAW_KEYED;
inline u16 text_flags = 0;
inline u16 text_transparency = 0;

// Sets up the draw state for text at full size.
struct TextStyle {
    int flags = 0;
    DrawKind kind = DRAW_KEYED;
    s32 depth = 0;
    int transparency = 0;
};
void set_text_style(const TextStyle& style);
void move_pen(Vec2 to);

void draw_text(std::string_view text);
void draw_text_shadowed(std::string_view text);

// These centre the text up to its first CR, or its end, on the screen.
void draw_centred_line(std::string_view text);
void draw_centred_line_wide(std::string_view text);
// Shows only the first count + 1 characters.
void draw_centred_line_typed(std::string_view text, int count);
int line_length(std::string_view text);

// With leading zeros. A value too large for its digits shows as all nines.
void draw_number3(u32 value);
void draw_number7(u32 value);
void draw_number5_shadowed(u32 value);
void draw_number6_shadowed(u32 value);
void draw_number7_shadowed(u32 value);
