// The four faces of the ending's card, 160 by 240, which tell the way home.
#version 3.7;
#include "screens/studio.inc"
#include "screens/sky.inc"

View(36, 0, 0)

#macro Space()
  background { rgb <.001, .0015, .007> }
  Stars(1500, -.6, .9)
#end

#switch (Card)
  #case (0)  // The moon base goes up behind the ship.
    #declare Blast = <700, 2300, 9000>;
    #if (Pass = BackdropPass)
      Space()
      object { Moon(<.6, .58, .6>, <.002, .002, .008>) scale 4600 translate <1500, 4400, 14500> }
      Sun(<-1, -.3, .1>, <.5, .58, .8>)
      light_source { Blast rgb <3, .6, .1> fade_distance 1700 fade_power 2 }
      object { Explosion(.6, 1500, 7) translate Blast }
      disc {
        0, y, 1 hollow no_shadow
        pigment {
          cylindrical turbulence .03 color_map {
            [.03 rgbt <1, .4, .1, 1>] [.07 rgbt <2, 1.5, 1, .1>] [.3 rgbt <1, .15, .03, 1>]
          }
        }
        finish { Unlit } scale 3000 rotate <-30, 0, 20> translate Blast
      }
    #else
      Sun(<.3, .6, 1>, <3.4, 1.2, .3>)
      Sun(<-1, .4, -.7>, <1, 1.1, 1.4>)
      Surroundings(0, <.2, .06, .02>, <1, .3, .05>)
    #end
    InFlight(Raven(.2, true), Flying(<0, -9, 68>, 204, -38, 20), 30)
  #break

  #case (1)  // Home comes into view.
    #if (Pass = BackdropPass)
      Space()
      object { Planet() rotate <20, 70, 0> scale 8000 translate <3000, -6000, 12500> }
    #else
      Fill(<.4, -1, .3>, <.08, .25, .7>)
      Surroundings(<.1, .3, .9>, <.03, .1, .4>, 0)
    #end
    Sun(<-.3, .9, -.55>, <1.35, 1.28, 1.15>)
    InFlight(Raven(.2, true), Flying(<-1, 7, 72>, 42, 22, 52), 24)
  #break

  #case (2)  // The fall through the air, on the night side.
    #declare Pose = Flying(<1, -6, 78>, 140, -48, -12)
    #if (Pass = BackdropPass)
      Space()
      object { Planet() rotate <60, 10, 0> scale 8000 translate <-4200, -9400, 9500> }
      Sun(<.6, .7, .6>, <.5, .32, .3>)
    #else
      Sun(<.6, -1, -.4>, <2.6, .7, .12>)
      Sun(<-1, .6, -.5>, <.3, .4, .7>)
      Surroundings(<1, .25, .03>, <.2, .04, .05>, 0)
    #end
    InFlight(Raven(.3, false), Pose, 1)
    #if (Pass = LightPass)
      // A shell of plasma that stands off the nose and streams back.
      cylinder {
        y*23, -y*75, 27 hollow pigment { rgbt 1 }
        interior {
          media {
            emission .045 samples 30 aa_level 1
            density {
              function {
                min(.999, exp(-pow((f_r(x, 0, 1.7*z) - 2.9*sqrt(max(0, 22 - y)))/2.2, 2))*exp((y - 22)/30)
                          *(.1 + 2.6*pow(f_noise3d(.5*x, .035*y, .5*z), 3))*min(1, max(0, 22.9 - y)))
              }
              color_map {
                [0 rgb 0] [.08 rgb <.05, .002, .004>] [.25 rgb <.9, .1, .008>] [.55 rgb <2.6, .7, .04>]
                [1 rgb <5, 3, 1>]
              }
            }
          }
        }
        transform { Pose }
      }
    #end
  #break

  #case (3)  // Above the clouds again, by moonlight.
    #if (Pass = BackdropPass)
      #declare Night = color_map {
        [0 rgb <.04, .09, .2>] [.12 rgb <.008, .022, .085>] [.45 rgb <.001, .003, .02>]
      }
      Dome(Night, -y, 0)
      Stars(400, .08, .8)
      CloudSea(1.7, <-.4, .7, .6>, <.001, .003, .014>, <.012, .028, .08>, <.16, .27, .48>, <.035, .08, .18>, 31)
      object { Moon(<.8, .85, 1>, <.002, .005, .03>) scale 1400 translate <-2200, 5000, 15000> }
      Sun(<.8, .1, -.6>, 1)
    #else
      Sun(<-.5, .8, .6>, <.9, 1.1, 1.6>)
      Fill(<.5, .4, -1>, <.14, .2, .4>)
      Surroundings(<.01, .03, .08>, <.06, .14, .3>, <0, .005, .03>)
    #end
    #declare Pose = Flying(<0, -8, 76>, 212, -16, -26)
    InFlight(Raven(.2, true), Pose, 24)
    Contrails(Pose, 120, <.4, .6, 1>)
  #break
#end
