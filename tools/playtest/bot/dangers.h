// Where the bot would rather not be.
#pragma once

#include <span>

#include "tools/playtest/bot/chart.h"

void mark_dangers(Chart& chart, std::span<const Contact> contacts, const Actor& ship);
