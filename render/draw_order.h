// The order in which the entries of the draw list are drawn: farthest first.
#pragma once

#include <span>

#include "platform/types.h"

// Indexes into draw_list, up to one past the last entry in use; free entries are among them.
// They last until the next call.
std::span<const u16> sort_draw_list();
