// The settings tool's font and colours.
#pragma once

// Call once the QApplication exists, before any dialog does.
void apply_theme();
