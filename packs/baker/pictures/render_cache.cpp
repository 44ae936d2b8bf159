// A render's modification time is that of its last use.
#include "packs/baker/pictures/render_cache.h"

#include <algorithm>
#include <functional>

namespace baker {
namespace {

using Time = std::filesystem::file_time_type;

struct Render {
    Path file;
    Time last_use;
    std::uintmax_t bytes;
};

// Other bakes share the folder, so a file may be gone at any moment.
std::vector<Render> renders_in(const Path& folder) {
    std::vector<Render> renders;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code no_time, no_size;
        const Render render = {entry.path(), entry.last_write_time(no_time), entry.file_size(no_size)};
        if (!no_time && !no_size) renders.push_back(render);
    }
    return renders;
}

}  // namespace

bool claim_render(const Path& file) {
    std::error_code missing;
    last_write_time(file, Time::clock::now(), missing);
    return !missing;
}

void trim_render_cache(const Path& folder, std::uintmax_t most_bytes) {
    std::vector<Render> renders = renders_in(folder);
    std::ranges::sort(renders, std::greater{}, &Render::last_use);
    std::uintmax_t total = 0;
    for (const Render& render : renders) {
        total += render.bytes;
        if (total > most_bytes) remove(render.file);
    }
}

}  // namespace baker
