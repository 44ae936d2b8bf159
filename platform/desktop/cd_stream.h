// What the event loop does for the CD drive.
#pragma once

#include <optional>

#include "platform/window.h"

namespace platform {

// Reads ahead in the track that plays. Says so, once, when all of it has been heard.
std::optional<Event> feed_cd_stream();

}  // namespace platform
