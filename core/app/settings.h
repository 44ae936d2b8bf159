// The game's reading of the settings file at its start, and its writing at its end.
#pragma once

// A missing file is created. One that cannot be read leaves the defaults in force.
void read_save_data();
// Writes nothing unless the file was read, or found missing.
void write_save_data();
