// The queues as they are stored, for the tick that empties them and the frame that draws them.
#pragma once

#include <array>

#include "core/data/draw_kind.h"
#include "platform/types.h"

constexpr s32 DEPTH_OF_FREE_ENTRY = -2147483646;

// What the 16-bit words mean depends on the kind. Corners are (x, y), (a, b), (p1, p2), (x3, y3), biased.
struct DrawEntry {
    u16 flags = 0;  // 0: free
    u16 sprite_id = 0;
    DrawKind kind = DRAW_KEYED;
    s32 x = 0, y = 0;
    s32 depth = DEPTH_OF_FREE_ENTRY;
    u16 a = 0, b = 0;
    u16 p1 = 0, p2 = 0;
    u16 c1 = 0, c0 = 0, c2 = 0;
    u16 x3 = 0, y3 = 0;
    std::array<s32, 4> dist{};
    std::array<s32, 4> vdepth{};
};

constexpr int DRAW_LIST_SIZE = 1800;
using DrawList = std::array<DrawEntry, DRAW_LIST_SIZE>;
inline DrawList draw_list{};
inline s32 draw_list_cursor = 0;  // the entry written last

// The two ways into the list. When none is free past the cursor, a sprite takes the place of a reusable
// entry, and a quad looks again from the start. Failing that the request is dropped.
void queue_sprite_entry(const DrawEntry& entry);
void queue_quad_entry(const DrawEntry& entry);

// One quad of a DRAW_POLYGON_BATCH: drawn by the entry whose depth is its link_key and whose c0 its subkind.
struct PolygonRecord {
    u16 flags = 0;  // 0: free
    DrawKind subkind = DRAW_QUAD_FLAT;
    s32 link_key = DEPTH_OF_FREE_ENTRY;
    std::array<u16, 4> x{}, y{};  // biased
    std::array<s32, 4> z{};
    u16 red = 0, green = 0, blue = 0;  // DRAW_QUAD_ALPHA: red is the alpha, green the grey level
};

constexpr int POLYGON_LIST_SIZE = 2500;
using PolygonList = std::array<PolygonRecord, POLYGON_LIST_SIZE>;
inline PolygonList polygon_list{};
inline s32 polygon_list_cursor = 0;

void draw_polygon(const PolygonRecord& record);

void clear_draw_lists();         // on the first tick of a pair
void clear_tick_draw_entries();  // on the second
