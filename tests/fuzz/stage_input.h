// The input of the stage fuzzer: a DataConfig, a script, some steps of flight paths, and a byte of choice.
#pragma once

constexpr int SCRIPT_SIZE = 24;
constexpr int PATH_COPIES = 192;  // of the steps, to make the table
constexpr int SEED_PATH_SIZE = 32;
