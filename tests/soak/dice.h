// Chance for the soak, apart from the game's own generator and the same with every library.
#pragma once

#include <initializer_list>
#include <random>

class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    int below(int limit) { return static_cast<int>(engine_() % limit); }
    bool one_in(int odds) { return below(odds) == 0; }

    template <class Value>
    Value one_of(std::initializer_list<Value> values) {
        return values.begin()[engine_() % values.size()];
    }

private:
    std::mt19937 engine_;
};
