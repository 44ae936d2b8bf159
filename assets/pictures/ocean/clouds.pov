// Thirteen clouds on black, to be added to the picture. Each is a heap of puffs, frayed by noise and lit through.
#version 3.7;
#include "common/sheet.inc"
#include "ocean/painting.inc"

#macro Cumulus(Left, Top, Width, Height, Puffs, Seed)
  #local Dice = seed(Seed);
  #local Half = min(Width, Height)/2;
  #local HalfWidth = Width/2;
  #local HalfHeight = Height/2;
  #local Grain = 3 + Half*.4;
  #local Step = Grain*.16;

  // Positive inside the cloud. The biggest puffs are in the middle.
  #local Heap = function {
    max(
      #for (I, 1, Puffs)
        #local Out = sqrt((I - 1)/Puffs);
        #local Radius = Half*(.64 - .32*Out)*(.75 + .35*rand(Dice));
        #local Turn = I*2.4 + rand(Dice);
        #local AtX = cos(Turn)*Out*(HalfWidth*.84 - Radius);
        #local AtY = sin(Turn)*Out*(HalfHeight*.78 - Radius);
        Radius - f_r(x - AtX, y - AtY, z),
      #end -99)
  }
  // Noise is dear, so it is only worked out near the surface.
  #local Fray = function(x, y, z, Depth) {
    select(Depth + .5*Grain, 0, select(Depth - .75*Grain, Ramp(Depth + Grain*(.8*Billow(x/Grain + Seed, y/Grain, z/Grain) - .42), -.14*Grain, .34*Grain), 1))
  }
  #local Vapour = function { Fray(x, y, z, Heap(x, y, z)) }
  #local Shine = function(x, y, z, Thickness) {
    select(-Thickness, Thickness*(.1 + .89*exp(-1.1*Vapour(x - Step, y + Step, z - Step*.5) - 1.5*Vapour(x - 3*Step, y + 3*Step, z - 1.3*Step))), 0)
  }
  #local Margin = function { Ramp(HalfWidth - abs(x), 0, HalfWidth*.3)*Ramp(HalfHeight - abs(y), 0, HalfHeight*.3) }

  box {
    -<HalfWidth, HalfHeight, Half*.75>, <HalfWidth, HalfHeight, Half*.2>
    hollow pigment { rgbt 1 }
    interior {
      // Vapour shines by the sunlight that reaches it, and hides what is behind it.
      media {
        method 3 intervals 1 samples 14 aa_level 1
        emission 1.9/Grain
        density {
          function { Shine(x, y, z, Vapour(x, y, z))*Margin(x, y, z) }
          color_map { [0 rgb 0] [.25 rgb <.22, .28, .27>] [1 rgb <1.42, 1.3, .95>] }
        }
      }
      media { method 3 intervals 1 samples 14 aa_level 1 absorption 1.9/Grain density { function { Vapour(x, y, z)*.999 } } }
    }
    translate Cell(Left, Top, Width, Height)
  }

  // A thin mist around it, which keeps its edge soft when the game enlarges it. It leans to green, so that
  // the pure blue behind the fleet turns azure rather than violet.
  box {
    -<HalfWidth, HalfHeight, -Half>, <HalfWidth, HalfHeight, Half + 1>
    pigment {
      function { pow(Margin(x, y, z)*Ramp(Heap(x, y, 0) + Grain*.75*Rough(x/Grain/1.5, y/Grain/.8, Seed), -Grain*.75, Grain*.8), 2.2) }
      color_map { [0 rgb 0] [1 rgb <.14, .26, .24>] }
    }
    finish { Unlit }
    translate Cell(Left, Top, Width, Height)
  }
#end

Cumulus(0, 60, 160, 80, 16, 1)
Cumulus(200, 0, 120, 90, 13, 2)
Cumulus(0, 140, 100, 50, 10, 3)
#for (I, 0, 2) Cumulus(60*I, 25, 60, 30, 7, 4 + I) #end
#for (I, 0, 3) Cumulus(20*I, 0, 20, 20, 4, 7 + I) #end
#for (I, 0, 2) Cumulus(80 + 40*I, 0, 40, 20, 6, 11 + I) #end
