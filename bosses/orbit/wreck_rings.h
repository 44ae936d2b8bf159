// What is left of the armour in orbit.
#pragma once

// Behind the current actor.
void spawn_wreck_rings();
