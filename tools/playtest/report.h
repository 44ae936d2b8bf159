// What a playtest tells of its run: the summary, and the trace.
#pragma once

#include <ostream>
#include <set>
#include <vector>

#include "core/data/scene.h"

// What is known of a tick beyond what it leaves in the game's state.
struct TickRecord {
    long number;  // from 1
    Scene scene;
    bool loaded_scene;
    double milliseconds;
};

class Summary {
public:
    // To be called straight after the tick.
    void add(const TickRecord& tick);
    void print_json(std::ostream& out) const;

private:
    struct Visit {
        int scene, stage;
        long ticks;
    };
    std::vector<Visit> visits_;
    std::set<int> actor_types_;
    std::vector<double> tick_ms_;
};

void print_trace_header(std::ostream& out);
void print_trace_row(std::ostream& out, const TickRecord& tick);
