// Reads arbitrary bytes as an archive, and starts the game with them as its pack.
#include <stdexcept>

#include "platform/pack.h"
#include "tests/fuzz/fuzzed_game.h"

namespace {

// In memory, where the sanitizer knows the archive's bounds.
bool opens(Bytes archive) {
    try {
        platform::Pack pack(archive, "the input");
        for (const char* name :
             {"RCDATA/DATACONFIG", "RCDATA/SOUNDDATA", "BITMAP/IDB_LOGO", "WAVE/WAVE_SHOT0"}) {
            pack.find(name);
        }
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    if (!opens({data, size}) && size % 16 != 0) return 0;  // a start is slow, and refusals are much alike

    FuzzedGame game;
    set_file_contents(game.folder.path() / GFX_PACK_FILE, {data, data + size});
    if (game.boot()) game.tick(2);
    if (!game.running()) expect(game.quit() != 0);
    return 0;
}
