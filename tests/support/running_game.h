// The fixture for tests of the whole game.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/headless_game.h"

class RunningGame : public testing::Test, public HeadlessGame {};
