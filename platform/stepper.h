// Exact stepping along a line of whole numbers.
#pragma once

#include "platform/types.h"

namespace platform {

// For a positive divisor.
constexpr s64 floor_div(s64 value, s64 divisor) { return value / divisor - (value % divisor < 0); }
constexpr s64 ceil_div(s64 value, s64 divisor) { return floor_div(value + divisor - 1, divisor); }

// Gives floor((start + n * step) / divisor) for n = 0, 1, 2..., with neither a division nor any drift.
class Stepper {
public:
    Stepper(s64 start, s64 step, s64 divisor)
        : value_(floor_div(start, divisor)),
          remainder_(start - value_ * divisor),
          whole_step_(floor_div(step, divisor)),
          remainder_step_(step - whole_step_ * divisor),
          divisor_(divisor) {}

    // What next() will give.
    s64 peek() const { return value_; }

    s64 next() {
        const s64 result = value_;
        remainder_ += remainder_step_;
        const s64 carry = remainder_ >= divisor_;
        remainder_ -= divisor_ & -carry;
        value_ += whole_step_ + carry;
        return result;
    }

private:
    s64 value_, remainder_;
    s64 whole_step_, remainder_step_;
    s64 divisor_;
};

}  // namespace platform
