// Feeds arbitrary sprites and draw requests to the frame, in every renderer and pixel format.
#include <fuzzer/FuzzedDataProvider.h>

#include "core/data/random.h"
#include "render/frame.h"
#include "render/pixel_particles.h"
#include "render/queue.h"
#include "tests/support/canvas.h"

namespace {

// Draws one frame per fuzzer input with sprites, particles and requests read from that input. The
// display, the sprite table and the draw lists are globals that outlive an input, so each run
// first picks a picture and settings, then replaces the sprites and particles and empties the
// lists. Only then does it queue requests until the bytes run out, and a single render_frame()
// draws them all.
constexpr int SHEET = 2;
constexpr int SPRITE_COUNT = 2;
constexpr int PARTICLE_COUNT = 2;

// Mostly values that reach the screen, which pure chance would seldom hit; but any value can come.
class Input : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    // The first byte picks the range: 60 is returned as it is, 120 leads to a value from -50 to
    // 400, 200 to the same range above WORD_BIAS, 245 to any 32-bit value and 250 to one of four
    // extremes. Once the input is used up that byte reads as 0, and so does the number.
    s32 number() {
        const u8 choice = ConsumeIntegral<u8>();
        if (choice < 100) return choice;
        if (choice < 170) return ConsumeIntegralInRange(-50, 400);
        if (choice < 240) return WORD_BIAS + ConsumeIntegralInRange(-50, 400);
        if (choice < 248) return ConsumeIntegral<s32>();
        return PickValueInArray<s32>({INT32_MIN, INT32_MAX, -1, 0x7FFF});
    }

    // The cast keeps the low 16 bits, so -1 becomes 0xFFFF and INT32_MIN becomes 0.
    u16 word() { return static_cast<u16>(number()); }
    DrawKind kind() {
        const bool polygon = ConsumeBool();
        return static_cast<DrawKind>(polygon
                                         ? ConsumeIntegralInRange<int>(DRAW_QUAD_TEXTURED, DRAW_QUAD_FAINT)
                                         : ConsumeIntegralInRange(0, 256));
    }
    // A braced list is evaluated from left to right, so the same bytes always land in the same
    // elements.
    std::array<s32, 4> numbers() { return {number(), number(), number(), number()}; }
    std::array<u16, 4> words() { return {word(), word(), word(), word()}; }
};

void open_display() {
    open_canvas(RENDERER_D3D);
    paint_sheet(SHEET, [](int x, int y) { return speckle(x, y) & 0x7FFF; });
}

// Opening a display takes far longer than a frame, so one serves for all, and only the picture is exchanged.
void set_up_display(Input& input) {
    using enum platform::PixelFormat;
    // The first index is 1 for the 3D renderers, which get the larger picture; the second chooses
    // the pixel format. They are static because render_surface still points at one of them when
    // the next input arrives.
    static platform::Surface pictures[2][2] = {{{320, 240, RGB565}, {320, 240, RGB555}},
                                               {{640, 480, RGB565}, {640, 480, RGB555}}};
    // Null only until the first input has set it below, so the display is opened once.
    if (!render_surface) open_display();
    save_data.renderer = input.ConsumeIntegralInRange<s32>(RENDERER_SYSTEM, RENDERER_D3D_FULL);
    render_surface = &pictures[uses_3d_renderer()][input.ConsumeBool()];
    pixel_format = render_surface->format();
    save_data.translucency_off = input.ConsumeBool();
    save_data.effect_flags = input.ConsumeIntegral<u8>();
}

void define_things_to_draw(Input& input) {
    // The last input's textures for these slots must go before the table is filled with other
    // sprites.
    for (int slot = 0; slot < SPRITE_COUNT; ++slot) release_sprite_texture(slot);
    sprite_table = {};
    for (int id = 0; id < SPRITE_COUNT; ++id) {
        // One sprite in four, on average, takes its pixels from the render surface instead of the
        // painted sheet.
        const int sheet = input.PickValueInArray({SHEET, SHEET, SHEET, SHEET_RENDER_SURFACE});
        define_sprite({id, sheet, input.word(), input.word(), input.word(), input.word()});
    }
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        pixel_particles[i] = {
            true,          0, input.word(), input.word(), input.number(), input.number(), input.number(),
            input.number()};
    }
}

void queue_request(Input& input) {
    const DrawEntry entry = {.flags = input.ConsumeIntegral<u8>(),
                             .sprite_id = static_cast<u16>(input.ConsumeIntegralInRange(0, SPRITE_COUNT - 1)),
                             .kind = input.kind(),
                             .x = input.number(),
                             .y = input.number(),
                             .depth = input.number(),
                             .a = input.word(),
                             .b = input.word(),
                             .p1 = input.word(),
                             .p2 = input.word(),
                             .c1 = input.word(),
                             .c0 = input.word(),
                             .c2 = input.word(),
                             .x3 = input.word(),
                             .y3 = input.word(),
                             .dist = input.numbers(),
                             .vdepth = input.numbers()};
    queue_quad_entry(entry);
    // A batch entry is followed by a polygon that takes its subkind from the entry's c0 and its
    // link key from the entry's depth.
    if (entry.kind != DRAW_POLYGON_BATCH) return;
    draw_polygon({.subkind = static_cast<DrawKind>(entry.c0),
                  .link_key = entry.depth,
                  .x = input.words(),
                  .y = input.words(),
                  .z = input.numbers(),
                  .red = input.word(),
                  .green = input.word(),
                  .blue = input.word()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    Input input(data, size);
    set_up_display(input);
    define_things_to_draw(input);
    // A fixed seed, so that an input which fails does so again when replayed.
    seed_random(1);
    clear_draw_lists();
    while (input.remaining_bytes() > 0) queue_request(input);
    render_frame();
    return 0;
}
