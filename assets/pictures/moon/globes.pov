// Home as it hangs over the moon's horizon, and the moon as it falls away behind the duel.
#version 3.7;
#include "moon/worlds.inc"
global_settings { assumed_gamma 1 }
camera { orthographic location -z*500 right x*320 up y*160 }
light_source { <-7000, 5000, -5600> rgb <1.5, 1.45, 1.35> parallel point_at 0 }

union {
  object { Home(1) rotate <20, 40, 20> }
  sphere {  // the air, which shows where it is seen edge on
    0, 1.025 no_shadow
    pigment {
      slope { -z, .5, 1 }
      color_map { [0 rgbt <.1, .4, 1, .1>] [.25 rgbt <.15, .45, 1, .45>] [.6 rgbt <.1, .3, 1, .95>] }
    }
    finish { ambient .03 diffuse .9 }
  }
  scale 76 translate <-80, 0, 300>
}
object { CrateredMoon(150) scale 78 translate x*80 }
