// Samples flight paths into the table of steps that followers read.
#include "packs/baker/data/paths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "packs/baker/source_text.h"

namespace baker {
namespace {

// Turns a few timed points per path into a movement for every step, two bytes each. bake_paths
// gathers a `path` line and the lines below it into a FlightPath, and once the whole source is
// read, write samples each curve into its own block. An end mark follows the last step, and the
// rest of the table keeps its padding. Even the longest path takes 255 * 2 + 2 = 512 bytes, so it
// stays within its block, the shorter last one included.
constexpr size_t TABLE_BYTES = 8180;
constexpr size_t BLOCK_BYTES = 1024;
constexpr int LAST_BLOCK = 7;
constexpr int MOST_STEPS = 255;  // a follower counts them in a byte
constexpr u8 PADDING = 0x11;
constexpr u16 END_MARK = 0xFFFF;

struct Key {
    int step = 0;
    std::array<double, 2> place = {};
};

struct FlightPath {
    Line line;
    int bits = 5;
    // Starts with the point 0, 0 at step 0. Later keys must have higher steps, so slope never
    // divides by zero.
    std::vector<Key> keys = {Key{}};
    std::set<int> firing_steps;

    double slope(size_t from, size_t to, int axis) const {
        return (keys[to].place[axis] - keys[from].place[axis]) / (keys[to].step - keys[from].step);
    }

    // The harmonic mean, and 0 at a turn, so that the curve never swings beyond its points.
    double speed_at(size_t key, int axis) const {
        if (key == 0) return slope(0, 1, axis);
        const double before = slope(key - 1, key, axis);
        if (key + 1 == keys.size()) return before;
        const double after = slope(key, key + 1, axis);
        // Slopes of 2 and 6 give 3; slopes of 2 and -1 give 0.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    // A cubic Hermite spline.
    int position(int step, int axis) const {
        // Finds the stretch that contains the step. A step right on a key belongs to the stretch
        // before it, so the last step of the path still has a key after it.
        size_t key = 0;
        while (keys[key + 1].step < step) ++key;
        const double span = keys[key + 1].step - keys[key].step;
        const double t = (step - keys[key].step) / span;
        // This part passes through both keys at zero speed; `swing` then adds the speeds at the
        // two ends and is 0 at the keys themselves.
        const double eased = std::lerp(keys[key].place[axis], keys[key + 1].place[axis], t * t * (3 - 2 * t));
        const double swing =
            span * t * (1 - t) * ((1 - t) * speed_at(key, axis) - t * speed_at(key + 1, axis));
        return static_cast<int>(std::lround(eased + swing));
    }

    u8 biased_delta(int step, int axis) const {
        const int bias = 1 << (bits - 1);
        // Subtracts rounded positions instead of rounding each movement, so errors don't add up
        // and the path ends on its last point, rounded.
        const int delta = position(step + 1, axis) - position(step, axis);
        if (delta < -bias || delta >= bias)
            line.fail("step " + std::to_string(step) + " of this path is too long");
        // With 5 bits the bias is 16, so movements of -16 to 15 are stored as 0 to 31, and
        // standing still as 16.
        return static_cast<u8>(delta + bias);
    }

    void write(Blob& table, size_t offset) const {
        for (int step = 0; step < keys.back().step; ++step) {
            // Only the x byte carries the firing flag, in the bit just above the movement: 32 with
            // 5 bits, 64 with 6.
            table[offset++] = biased_delta(step, 0) | firing_steps.count(step) << bits;
            table[offset++] = biased_delta(step, 1);
        }
        // No step can look like this mark, as an x byte is at most 127.
        put_u16(table, offset, END_MARK);
    }
};

void read_detail(FlightPath& path, const Line& line) {
    if (line.word(0) == "at") {
        path.keys.push_back(
            {line.integer(1, path.keys.back().step + 1, MOST_STEPS), {line.real(2), line.real(3)}});
    } else if (line.word(0) == "fire") {
        const int first = line.integer(1, 0, MOST_STEPS), last = line.integer(2, first, MOST_STEPS);
        for (int step = first; step <= last; ++step) path.firing_steps.insert(step);
    } else {
        line.fail("unknown statement '" + line.word(0) + "'");
    }
}

}  // namespace

Blob bake_paths(const Path& source) {
    std::map<int, FlightPath> paths;
    FlightPath* current = nullptr;
    for (const Line& line : read_lines(source)) {
        if (line.word(0) == "path") {
            const int block = line.integer(1, 0, LAST_BLOCK);
            if (paths.contains(block)) line.fail("this block already has a path");
            // Elements of a std::map stay where they are when others are added, so the pointer
            // holds. The line is kept because a step that is too long only comes to light in
            // write.
            current = &(paths[block] = {.line = line, .bits = line.integer(2, 5, 6)});
        } else {
            if (!current) line.fail("expected 'path'");
            read_detail(*current, line);
        }
    }
    Blob table(TABLE_BYTES, PADDING);
    for (const auto& [block, path] : paths) path.write(table, block * BLOCK_BYTES);
    return table;
}

}  // namespace baker
