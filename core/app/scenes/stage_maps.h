// The maps that a stage load reads out of pictures.
#pragma once

// Loads the smoke sheet, and fills brightness_map from the strip of haze at its right edge.
void read_haze_map();
// Overwrites the first half of brightness_map with one of the relief picture's strips.
void read_relief_map(int strip);
// Fills moon_height_map and moon_colour_map.
void read_moon_maps();
