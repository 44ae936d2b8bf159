// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

}  // namespace platform
