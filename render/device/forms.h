// The device's forms. They work in game coordinates, and draw into the open scene.
#pragma once

#include "render/draw_list.h"

// Pixels of the render surface to one of the game's.
constexpr int DEVICE_SCALE = 2;

using DeviceForm = void (*)(const DrawEntry& entry, int slot);

// Null for an entry that is left to the software forms.
DeviceForm device_form_for(const DrawEntry& entry);

void draw_device_sprite(const DrawEntry& entry, int slot);
void draw_device_rotated_sprite(const DrawEntry& entry, int slot);
void draw_device_fill(const DrawEntry& entry, int slot);
void draw_device_line(const DrawEntry& entry, int slot);
void draw_device_particles(const DrawEntry& entry, int slot);
void draw_device_triangle(const DrawEntry& entry, int slot);
void draw_device_quad(const DrawEntry& entry, int slot);
void draw_device_textured_quad(const DrawEntry& entry, int slot);
