// The whole game for one input of a fuzzer, on a pack so small that changing it takes no time.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/support/headless_game.h"

class FuzzedGame : public HeadlessGame {
public:
    FuzzedGame() {
        std::filesystem::remove(folder.path() / MUSIC_PACK_FILE);
        std::filesystem::remove(folder.path() / GFX_PACK_FILE);
        std::filesystem::copy_file(MINIATURE_PACK, folder.path() / GFX_PACK_FILE);
        // A compressed resource is unpacked to the heap, where the sanitizer knows its bounds.
        compresses = true;
    }

    // Drawing takes most of a tick's time, so only some frames are drawn.
    void hurry(int ticks) {
        constexpr int TICKS_PER_FRAME = 15;
        for (int count = 0; count < ticks; ++count) {
            draw_countdown = count % TICKS_PER_FRAME == 0 ? 1 : 2;
            tick();
        }
    }
};

// The input's last byte chooses among a fuzzer's cases.
inline int take_choice(FuzzedDataProvider& input, int count) { return input.ConsumeIntegral<u8>() % count; }

inline void expect(bool holds) {
    if (!holds) std::abort();
}
