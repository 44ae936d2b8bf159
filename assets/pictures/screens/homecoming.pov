// The last picture: three ships fly home into the dawn.
#version 3.7;
#include "screens/studio.inc"
#include "screens/sky.inc"

View(58, 1, -4)

#if (Pass = BackdropPass)
  #declare Dawn = color_map {
    [0 rgb <.95, .55, .22>] [.05 rgb <.6, .42, .33>] [.15 rgb <.13, .25, .48>] [.42 rgb <.012, .06, .28>]
  }
  Dome(Dawn, <.2, .045, 1>, <1, .7, .3>)
  CloudSea(1.7, <.4, .6, .7>, <.025, .05, .16>, <.22, .22, .4>, <1.4, .9, .5>, <.9, .55, .28>, 17)
#else
  Sun(<.4, .35, 1>, <2.6, 1.7, .8>)
  Sun(<.1, 1, -.6>, <.85, .95, 1.25>)
  Fill(<0, -1, -.3>, <.2, .16, .2>)
  Surroundings(<.2, .2, .4>, <1.2, .8, .4>, <.06, .2, .6>)
#end

#declare Ship = Raven(0, true)
#declare Poses = array[3];
#declare Poses[0] = Flying(<-11, -5, 60>, 34, 24, 24)
#declare Poses[1] = Flying(<60, 48, 190>, 30, 30, 36)
#declare Poses[2] = Flying(<-34, 60, 230>, 36, 30, 40)
InFlight(Ship, Poses[0], 20)
InFlight(Ship, Poses[1], 20)
InFlight(Kite(), Poses[2], 20)
#for (Wingman, 0, 2) Contrails(Poses[Wingman], 50 + 45*Wingman, <1, .9, .8>) #end
