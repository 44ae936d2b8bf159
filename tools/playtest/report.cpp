// What a playtest tells of its run: the summary, and the trace.
#include "tools/playtest/report.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <utility>

#include "core/actors/actors.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "render/draw_list.h"

namespace {

// Gathers figures tick by tick and prints them as one JSON object at the end, or as a CSV row for
// each tick. Summary keeps scene visits, actor types and timings, while score, stage and actors
// are read from the game's globals at the moment of the call. Both add and print_trace_row
// therefore belong straight after the tick they describe.
void print_list(std::ostream& out, const auto& items, auto print_item) {
    const char* separator = "";
    out << '[';
    for (const auto& item : items) {
        out << std::exchange(separator, ", ");
        print_item(item);
    }
    out << ']';
}

// Takes a copy, as sorting would disturb the caller's order.
void print_timing(std::ostream& out, std::vector<double> times) {
    // Avoids dividing by zero and indexing an empty list; a run without ticks reports zeros.
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    out << std::fixed << std::setprecision(3) << R"({"mean": )" << mean << R"(, "p99": )"
        << times[(times.size() - 1) * 99 / 100] << R"(, "max": )" << times.back() << '}';
}

int player_armour() {
    // The serial is looked up with the slot, and the type checked as well, so another actor's hp
    // is not reported. No ship, or a dying one, counts as 0.
    const Actor* ship = find_actor(player_slot, player_serial);
    return ship && ship->type == ACTOR_PLAYER_SHIP && !ship->dying() ? ship->hp : 0;
}

long count_in_use(const auto& table) {
    return std::ranges::count_if(table, [](const auto& entry) { return entry.flags != 0; });
}

}  // namespace

void Summary::add(const TickRecord& tick) {
    // The first tick added must have loaded_scene set, because the next line needs a visit to
    // count in.
    if (tick.loaded_scene) visits_.push_back({tick.scene, stage_number, 0});
    ++visits_.back().ticks;
    tick_ms_.push_back(tick.milliseconds);

    // A freed slot keeps its type, which shows the actors that came and went within the tick.
    for (const Actor& actor : actors) {
        // A slot with no flags and a zero type tells nothing, so it is passed over.
        if (actor.flags != 0 || actor.type != ActorType{}) actor_types_.insert(actor.type);
    }
}

void Summary::print_json(std::ostream& out) const {
    out << R"({"scenes": )";
    print_list(out, visits_, [&](const Visit& visit) {
        out << R"({"scene": )" << visit.scene << R"(, "stage": )" << visit.stage << R"(, "ticks": )"
            << visit.ticks << '}';
    });
    out << R"(, "score": )" << scores[score_slot] << R"(, "actor_types": )";
    print_list(out, actor_types_, [&](int type) { out << type; });
    out << R"(, "tick_ms": )";
    print_timing(out, tick_ms_);
    out << "}\n";
}

void print_trace_header(std::ostream& out) {
    // The columns must stay in the order in which print_trace_row writes them.
    out << "tick,scene,stage,time_left,progress,score,armour,actors,draws,random\n";
}

void print_trace_row(std::ostream& out, const TickRecord& tick) {
    // The unary plus makes a character-sized value print as a number.
    out << tick.number << ',' << +tick.scene << ',' << +stage_number << ',' << stage_time_left << ','
        << stage_progress << ',' << scores[score_slot] << ',' << player_armour() << ','
        << count_in_use(actors) << ',' << count_in_use(draw_list) << ',' << random_state << '\n';
}
