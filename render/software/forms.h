// The software forms: how each kind of entry is drawn on the render surface without the 3D device.
#pragma once

#include "render/draw_list.h"
#include "render/sprites.h"

// Kinds without a software form draw nothing.
void draw_in_software(const DrawEntry& entry, const SpriteSlot& sprite);

// Each of these draws the kinds of one family.
void blit_sprite(const DrawEntry& entry, const SpriteSlot& sprite);
void fill_rectangle(const DrawEntry& entry, const SpriteSlot& sprite);
void blend_scaled_sprite(const DrawEntry& entry, const SpriteSlot& sprite);
void blend_rotated_sprite(const DrawEntry& entry, const SpriteSlot& sprite);
void fill_polygon(const DrawEntry& entry);
void texture_quad(const DrawEntry& entry, const SpriteSlot& sprite);
void plot_line(const DrawEntry& entry);
void plot_particles(const DrawEntry& entry);
void filter_screen(const DrawEntry& entry);
void blur_trails();

// The plain copy that some of those fall back on. `area` is in pixels of the render surface.
void blit_to(platform::Rect area, const SpriteSlot& sprite, platform::Keying keying);
