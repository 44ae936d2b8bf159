// What the rest of the renderer asks of the 3D device. Without an open device none of it does anything.
#pragma once

#include "render/draw_list.h"

// Makes the device on render_surface and sets max_texture_size and gouraud_failed. False: there is none.
bool open_3d_device();
// Releases the textures too.
void close_3d_device();

void clear_depth_buffer();

// Around the entries of one frame.
void begin_device_frame();
void end_device_frame();

// `slot` indexes sprite_table; `next` follows the entry in the draw order, and is null after the last.
// False: the entry is one for the software forms.
bool draw_on_device(const DrawEntry& entry, int slot, const DrawEntry* next);
void draw_polygon_batch(const DrawEntry& entry);

// Copies the slot's rectangle of its sheet as it is now, and sets the slot's texture_size.
void make_sprite_texture(int slot);
void release_sprite_texture(int slot);
void rebuild_surface_textures(int sheet);
void rebuild_all_textures();
