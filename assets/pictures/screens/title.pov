// The title: the ship banks out of the sunset, over a sea of cloud and under the moon where the war ends.
#version 3.7;
#include "screens/studio.inc"
#include "screens/sky.inc"

View(64, -1.5, 9)

#if (Pass = BackdropPass)
  #declare Dusk = color_map {
    [0 rgb <.85, .2, .04>] [.05 rgb <.42, .06, .06>] [.13 rgb <.085, .018, .085>] [.26 rgb <.008, .008, .05>]
    [.5 rgb <.001, .002, .014>]
  }
  Dome(Dusk, <.5, .03, 1>, <1, .42, .08>)
  Stars(260, .16, .8)
  CloudSea(1.75, <.6, .45, .7>, <.003, .004, .024>, <.035, .02, .085>, <.9, .22, .07>, <.62, .13, .045>, 4)
  object { Moon(<.6, .5, .55>, <.012, .009, .05>) rotate 40*y scale 3000 translate <-6400, 3000, 15000> }
  Sun(<1, -.25, .1>, <1.1, .7, .6>)
#else
  Sun(<1, .35, .55>, <3.4, 1.1, .25>)
  Sun(<-.7, .8, -.5>, <.9, 1.02, 1.32>)
  Fill(<.2, -1, -.3>, <.2, .07, .14>)
  Surroundings(<.04, .015, .07>, <1.2, .35, .1>, <.03, .05, .25>)
#end

#declare Pose = Flying(<-.8, 2.3, 45>, 217, -17, -17)
InFlight(Raven(0, true), Pose, 34)
Contrails(Pose, 110, <1, .75, .7>)
