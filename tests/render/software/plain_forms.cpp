// The software forms by their formulas. None of the renderer's own arithmetic is used here.
#include "tests/render/software/plain_forms.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "core/data/random.h"
#include "render/palette.h"

namespace {

using Colour = std::array<int, 3>;  // red, green, blue

struct Point {
    int x, y;
};

// Calls plot(x, y, step) for each point, and returns the number of steps.
int walk(Point at, Point to, const std::function<void(int, int, int)>& plot) {
    // The longer axis moves on every step, and the shorter one whenever the error reaches major.
    // From (0, 0) to (4, 2) the points are (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2). The way back
    // goes through (3, 2) and (1, 1) instead, so the direction of a walk matters to its callers.
    const int dx = std::abs(to.x - at.x), dy = std::abs(to.y - at.y);
    const int ux = at.x < to.x ? 1 : -1, uy = at.y < to.y ? 1 : -1;
    const int major = std::max(dx, dy), minor = std::min(dx, dy);
    // Both ends are plotted, which makes major + 1 points. When the ends coincide nothing is
    // plotted and 0 is returned.
    for (int step = 0, error = -major; major > 0 && step <= major; ++step) {
        plot(at.x, at.y, step);
        dx > dy ? at.x += ux : at.y += uy;
        if ((error += 2 * minor) < major) continue;
        dx > dy ? at.y += uy : at.x += ux;
        error -= 2 * major;
    }
    return major;
}

// Draws one entry into the picture. A form such as scaled, rotated or polygon finds the pixels,
// mixed gives the new level of one colour channel for the entry's kind, and put clips and stores
// it. The entry is a copy because magnify_if changes it, and rows and steps gather the edges of a
// single polygon, so an object serves for one drawing.
struct PlainForms {
    platform::Surface& picture;
    DrawEntry e;
    const SpriteSlot& sprite;
    // This member must stay above top, which is initialised from it.
    const bool is_565 = picture.format() == platform::PixelFormat::RGB565;
    // 1 for a picture 320 wide and 2 for one of 640.
    const int s = picture.width() / 320;
    const Colour top = {31, is_565 ? 63 : 31, 31};

    Colour split(int p) const { return {p >> (is_565 ? 11 : 10) & 31, p >> 5 & top[1], p & 31}; }
    // Cuts eight-bit levels down to the width of the field: 200 becomes 25 in five bits and 50 in
    // six.
    Colour rgb(int r, int g, int b) const { return {r >> 3, g >> (is_565 ? 2 : 3), b >> 3}; }
    Colour palette(int i) const {
        return rgb(palette_entries[i].red, palette_entries[i].green, palette_entries[i].blue);
    }
    Colour at(int x, int y) const { return split(picture.row(y)[x]); }
    // A share in 4096ths, cut down to a whole number. 30 gives 1228 and 70 gives 2867, so two
    // shares that make up 100 percent may add up to 4095.
    static int weight(int percent) { return static_cast<int>(percent / 100.0 * 4096); }
    // From 101 to 104 the scale counts as 100. 105 is used as it is.
    static int snapped(int scale) { return scale >= 101 && scale <= 104 ? 100 : scale; }

    // level(channel, the picture's level), saturating.
    void put(int x, int y, const std::function<int(int, int)>& level) {
        Colour c = at(x, y);
        // Sums may exceed the field and are cut to its top here, so that they cannot carry into
        // the next field. Nothing is cut from below, so level must not return a negative value.
        for (int i = 0; i < 3; ++i) c[i] = std::min(level(i, c[i]), top[i]);
        picture.row(y)[x] = static_cast<u16>((c[0] << (is_565 ? 11 : 10)) + (c[1] << 5) + c[2]);
    }

    // Gives channel i from the picture's level d and the source pixel p. Sums may go over the top,
    // since put clips them.
    int mixed(int i, int d, Colour p) const {
        const Colour colour = rgb(e.c0, e.c1, e.c2);
        switch (e.kind) {
            case DRAW_TRANSLUCENT:
            case DRAW_ROTATED_TRANSLUCENT:
                // p1 is the share of the picture that stays. Both products are cut before they are
                // added: p 31 over d 10 with p1 30 gives 21 + 2 = 23, where one cut after the
                // addition would give 24.
                return (p[i] * weight(100 - e.p1) >> 12) + (d * weight(e.p1) >> 12);
            case DRAW_TINTED:
            case DRAW_ROTATED_TINTED:
                return (p[i] * weight(100 - e.p2) >> 12) + (palette(e.c1)[i] * weight(e.p2) >> 12);
            case DRAW_ADDITIVE: return d + (p[i] * weight(100 - e.p1) >> 12);
            case DRAW_ADDITIVE_HALF:
            case DRAW_ROTATED_HALF: return d + p[i] / 2;
            case DRAW_ADDITIVE_FULL:
            case DRAW_ROTATED_ADDITIVE: return d + p[i];
            case DRAW_LIGHT_MASK: {
                // The blue field of the sheet serves as the strength of the mask. With p1 0, a
                // blue of 31 keeps 128 of 4096 parts of the picture, and a blue of 0 keeps them
                // all. The rest is filled with a grey of c1 percent.
                const int kept = (32 - (p[2] * static_cast<int>((100 - e.p1) * 2.56) >> 8)) << 7;
                return (d * kept >> 12) + (e.c1 * top[i] / 100 * (4096 - kept) >> 12);
            }
            case DRAW_FILL_TRANSLUCENT: return d * e.p1 / 100;
            case DRAW_FILL_HALF:
            case DRAW_QUAD_TRANSLUCENT: return d / 2 + colour[i];
            case DRAW_TRIANGLE_FLAT:
            case DRAW_QUAD_FLAT: return colour[i];
            case DRAW_TRIANGLE_ADDITIVE: return d + colour[i];
            // A red of 200 adds 12 in 565 and 25 in 555.
            case DRAW_QUAD_ADDITIVE: return d + (is_565 ? colour[i] / 2 : colour[i]);
            // The sheet's blue is a brightness here: 31 gives the full colour and 0 a
            // thirty-second of it.
            case DRAW_QUAD_TEXTURED: return (p[2] + 1) * colour[i] / 32;
            // A c1 of 128 leaves the pixel as it is, and higher values brighten it until put
            // clips.
            case DRAW_QUAD_TEXTURED_GREY: return p[i] * e.c1 >> 7;
            default: return p[i];
        }
    }

    void mix(int x, int y, int source = 0) {
        put(x, y, [&](int i, int d) { return mixed(i, d, split(source)); });
    }

    void each_offset(int half_x, int half_y, int times, const std::function<void(int, int)>& visit) const {
        // The range excludes its upper end and is clipped so that the pixel stays on the screen:
        // at x 310 a half width of 20 runs from -20 to 9. Going row by row matters to the heat
        // haze, which reads rows that it may already have changed and draws random numbers on the
        // way.
        for (int j = std::max(-half_y, -e.y); j < std::min(half_y, 240 * times - e.y); ++j) {
            for (int i = std::max(-half_x, -e.x); i < std::min(half_x, 320 * times - e.x); ++i) visit(i, j);
        }
    }

    int magnify_if(bool heeds_scale) {
        // Must run before sizes are worked out, because it multiplies the entry's place and scale
        // themselves. Forms that do not heed the display's scale get 1 and stay within the first
        // 320 by 240 pixels.
        if (heeds_scale) e.x *= s, e.y *= s, e.a *= s, e.b *= s;
        return heeds_scale ? s : 1;
    }

    int texel(int u, int v) const {
        return sheet_pixel(sprite.sheet, sprite.centre_x + u, sprite.centre_y + v);
    }

    void scaled() {
        // The translucent fill may cover the whole picture but keeps its place and size
        // unmultiplied, unlike the two kinds that are magnified.
        const int times = e.kind == DRAW_FILL_TRANSLUCENT
                              ? s
                              : magnify_if(e.kind == DRAW_TRANSLUCENT || e.kind == DRAW_TINTED);
        const bool exact =
            e.kind == DRAW_ADDITIVE_FULL || e.kind == DRAW_LIGHT_MASK || e.kind == DRAW_FILL_TRANSLUCENT;
        // Snapping comes after the magnification, so on a doubled picture a scale of 51 becomes
        // 102 and is drawn as 100.
        const int a = exact ? e.a : snapped(e.a), b = exact ? e.b : snapped(e.b);
        each_offset(sprite.width * a / 200, sprite.height * b / 200, times, [&](int i, int j) {
            const int x = e.x + i, y = e.y + j;
            if (e.kind == DRAW_FILL_HALF || e.kind == DRAW_FILL_TRANSLUCENT) return mix(x, y);
            // The division cuts towards zero, so at 300 percent the offsets -2 to 2 all read the
            // middle pixel. The full additive form reads the sheet one to one, and its scale
            // changes just the area covered.
            const int p = e.kind == DRAW_ADDITIVE_FULL ? texel(i, j) : texel(i * 100 / a, j * 100 / b);
            // Pixel 0 is see-through. It must be skipped before the haze asks for a random number,
            // or the sequence would differ.
            if (p == 0) return;
            if (e.kind != DRAW_HEAT_HAZE) return mix(x, y, p);
            // Takes the picture's pixel from one row above to two below: 0 to 2 by chance, less 1
            // where the sheet's blue is 16 or more.
            const Colour q =
                at(x, std::clamp(y + next_random() % 3 - ((p & 31) >> 4), 0, picture.height() - 1));
            put(x, y, [&](int c, int) { return q[c] / 2 + split(p)[c] / 2; });
        });
    }

    void rotated() {
        const bool unscaled = e.kind == DRAW_ROTATED_ADDITIVE;
        const int times = magnify_if(unscaled || e.kind == DRAW_ROTATED_HALF);
        const int w = sprite.width * e.a / 100, h = sprite.height * e.b / 100;
        // Half the diagonal and 2 to spare, so that the box holds the sprite at any angle: 30 by
        // 40 gives 27.
        const int r = static_cast<int>(std::sqrt(w * w + h * h)) / 2 + 2;
        const double t = (360 - e.c0) * std::numbers::pi / 180;
        const int sine = static_cast<int>(std::sin(t) * 4096), cosine = static_cast<int>(std::cos(t) * 4096);
        each_offset(r, r, times, [&](int i, int j) {
            // Works backwards from the drawn pixel to the sheet: the scale is undone first, then
            // the turn. The other order would skew a sprite whose two scales differ.
            const int ii = unscaled ? i : i * 100 / snapped(e.a), jj = unscaled ? j : j * 100 / snapped(e.b);
            int u = (ii * cosine - jj * sine) >> 12, v = (ii * sine + jj * cosine) >> 12;
            // The unscaled kind is doubled on a double picture by halving the sheet offset after
            // the turn.
            if (unscaled && s == 2) u >>= 1, v >>= 1;
            // The corners of the box lie outside the sprite, and without these checks neighbouring
            // parts of the sheet would be drawn.
            if (u < -(sprite.width / 2) || u >= sprite.width / 2) return;
            if (v < -(sprite.height / 2) || v >= sprite.height / 2) return;
            if (texel(u, v) != 0) mix(e.x + i, e.y + j, texel(u, v));
        });
    }

    struct End {
        int x, edge, step;
    };
    struct Row {
        // Values beyond any corner, so that the first point of a row becomes both of its ends.
        End left = {65535}, right = {-65535};
    };
    // Holds just the rows on the screen that an edge has crossed, from top to bottom.
    std::map<int, Row> rows;
    std::array<int, 4> steps{};

    Point corner(int i) const {
        const std::array<Point, 4> all = {{{e.x, e.y}, {e.a, e.b}, {e.p1, e.p2}, {e.x3, e.y3}}};
        return {all[i].x - 32768, all[i].y - 32768};
    }

    void edge(int from, int to, int number = 0) {
        steps[number] = walk(corner(from), corner(to), [&](int x, int y, int step) {
            // Only y is clipped here. The textured form needs the true ends in x to place its
            // texture.
            if (y < 0 || y >= 240) return;
            // At equal x the later point wins on the left and the earlier one on the right, so the
            // order in which edges are walked decides which edge a texture is read from.
            if (x <= rows[y].left.x) rows[y].left = {x, number, step};
            if (x > rows[y].right.x) rows[y].right = {x, number, step};
        });
    }

    void polygon(bool triangle) {
        edge(0, triangle ? 2 : 3), edge(0, 1), edge(1, 2);
        if (!triangle) edge(2, 3);
        const bool solid = e.kind == DRAW_QUAD_FLAT, in_pairs = solid && !(save_data.effect_flags & 0x20);
        for (const auto& [y, row] : rows) {
            if (triangle && row.left.x == row.right.x) continue;
            // For ends at 10 and 20 a triangle fills 10 to 20, a flat quad 10 to 21, and the other
            // quads 10 to 19.
            const int end = std::min(row.right.x + (triangle ? 1 : solid ? 2 : 0), 320);
            for (int x = std::max(row.left.x, 0); x < end; x += in_pairs ? 2 : 1) {
                // A pair starts at an even x, so a row that begins at 11 also fills 10.
                in_pairs ? (mix(x / 2 * 2, y), mix(x / 2 * 2 + 1, y)) : mix(x, y);
            }
        }
    }

    void textured() {
        // The numbers name the sides of the sprite for point below. Corner 1 is its top left, 2
        // its bottom left, 3 its bottom right and 0 its top right. Order and direction both count,
        // for ties and for the steps.
        edge(0, 3, 3), edge(1, 0, 0), edge(1, 2, 1), edge(2, 3, 2);
        const int w = sprite.width, h = sprite.height;
        const auto point = [&](End end) {
            // The divisor cannot be zero, because an edge without steps plots no point and so
            // never becomes an end.
            const int u = w * end.step / steps[end.edge], v = h * end.step / steps[end.edge];
            return std::array<Point, 4>{{{u, 0}, {0, v}, {u, h - 1}, {w - 1, v}}}[end.edge];
        };
        for (const auto& [y, row] : rows) {
            const int width = row.right.x - row.left.x;
            if (width == 0) continue;
            const Point left = point(row.left), right = point(row.right);
            // Texture steps in 1024ths of a pixel, so that the fraction is carried along the row.
            const int du = (right.x - left.x) * 1024 / width, dv = (right.y - left.y) * 1024 / width;
            for (int x = std::max(row.left.x, 0); x <= std::min(row.right.x, 319); ++x) {
                // Counts from the true left end even when that is off the screen, so clipping does
                // not shift the texture.
                const int k = x - row.left.x;
                const int p =
                    texel(((left.x * 1024 + k * du) >> 10) - w / 2, ((left.y * 1024 + k * dv) >> 10) - h / 2);
                if (p == 0 && e.kind != DRAW_QUAD_TEXTURED) continue;
                // Fills a block of s by s pixels for one point of the 320 by 240 screen.
                for (int part = 0; part < s * s; ++part) mix(x * s + part % s, y * s + part / s, p);
            }
        }
    }

    void line() {
        const Point from = {corner(1).x * s, corner(1).y * s}, to = {corner(2).x * s, corner(2).y * s};
        const int length =
            static_cast<int>(std::sqrt(std::pow(from.x - to.x, 2) + std::pow(from.y - to.y, 2)));
        walk(from, to, [&](int x, int y, int step) {
            if (x < 0 || x >= 320 * s || y < 0 || y >= 240 * s) return;
            // The colour changes in twentieths along the straight length, but steps count along
            // the longer axis. A line from (0, 0) to (100, 100) has length 141 and ends at level
            // 14, short of the second colour. A line without length plots nothing, so there is no
            // division by zero.
            const int level = step * 100 / length / 5;
            const auto field = [&](int shift, int mask) {
                // Each field of the packed palette index is mixed by itself, since mixing whole
                // indices would carry between colours.
                return ((e.c0 >> shift & mask) * (20 - level) + (e.c1 >> shift & mask) * level) / 20 << shift;
            };
            const Colour colour = palette(field(5, 7) | field(2, 7) | field(0, 3));
            put(x, y, [&](int i, int d) { return e.kind == DRAW_LINE ? colour[i] : d + colour[i] / 2; });
        });
    }

    void filter() {
        constexpr std::string_view bands = "976535689897312468973132456535656787342467542467";
        const int grain = e.p1 == 4 && !(save_data.effect_flags & 0x40) ? 2 : 1;
        for (int y = 0, q = 0; y < 240; ++y) {
            // q goes on from pixel to pixel and from row to row, so the order of these loops is
            // part of the result.
            for (int x = 0; x < 320; x += grain, q &= 3) {
                int kept = 0;
                if (e.p1 == 4) {
                    q = next_random() & (q + 7);
                    // With c2 at 0 a digit lasts five rows, since y / 2.5 is halved again. The 48
                    // digits then repeat.
                    const int band = bands[(static_cast<int>(e.c2 + y / 2.5) >> 1) % 48] - '0';
                    kept = (q + static_cast<int>(e.c0 * 1.09) + band) * 32;
                } else if (e.p1 == 5) {
                    // Drawn in a statement of its own, because the order of two calls within one
                    // sum is not fixed.
                    const int first = next_random() & 7;
                    kept = (e.c0 + first + (next_random() & 3)) * 4096 / 100;
                }
                // Read before the block is written. With a grain of 2 the whole block takes these
                // levels, the upper row from first and the lower from below.
                const Colour first = at(x * s, y * s), below = at(x * s, y * s + s - 1);
                for (int part = 0; part < grain * s * s; ++part) {
                    put(x * s + part / s, y * s + part % s, [&](int i, int d) {
                        // Fades towards white: with p1 1 and a top of 31, a level of 0 becomes 15
                        // and 31 becomes 30.
                        if (e.p1 <= 3) return (d >> e.p1) + top[i] - ((top[i] + 1) >> e.p1);
                        if (grain == 2) d = part % s == 0 ? first[i] : below[i];
                        return (d * kept >> 12) + (top[i] * (4096 - kept) >> 12);
                    });
                }
            }
        }
    }
};

}  // namespace

// Makes new forms for every call, so rows and steps start empty. The sprites that are not turned,
// the light mask, the haze and the fills take the default branch.
void draw_plainly(platform::Surface& picture, const DrawEntry& entry, const SpriteSlot& sprite) {
    PlainForms forms = {picture, entry, sprite};
    switch (entry.kind) {
        case DRAW_ROTATED:
        case DRAW_ROTATED_TRANSLUCENT:
        case DRAW_ROTATED_TINTED:
        case DRAW_ROTATED_HALF:
        case DRAW_ROTATED_ADDITIVE: return forms.rotated();
        case DRAW_TRIANGLE_FLAT:
        case DRAW_TRIANGLE_ADDITIVE: return forms.polygon(true);
        case DRAW_QUAD_FLAT:
        case DRAW_QUAD_TRANSLUCENT:
        case DRAW_QUAD_ADDITIVE: return forms.polygon(false);
        case DRAW_QUAD_TEXTURED:
        case DRAW_QUAD_TEXTURED_KEYED:
        case DRAW_QUAD_TEXTURED_GREY: return forms.textured();
        case DRAW_LINE:
        case DRAW_LINE_ADDITIVE: return forms.line();
        case DRAW_SCREEN_FILTER: return forms.filter();
        default: return forms.scaled();
    }
}
