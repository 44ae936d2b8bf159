// Thirteen clouds on black, to be added to the picture at half strength. They are all there is to the sky
// behind the fleet, so each fills its cell; and they lean to green, which turns that pure blue to azure, not violet.
#version 3.7;
#include "common/sheet.inc"
#include "ocean/painting.inc"

#macro Cumulus(Left, Top, Width, Height, Puffs, Seed)
  #local Dice = seed(Seed);
  #local Half = min(Width, Height)/2;
  #local HalfWidth = Width/2;
  #local HalfHeight = Height/2;
  #local Grain = 3 + Half*.36;
  #local Step = .5 + Grain*.07;

  // The height of a heap of puffs, negative outside it. The biggest are in the middle.
  #local Heap = function {
    max(
      #for (I, 1, Puffs)
        #local Out = sqrt((I - 1)/(Puffs - 1));
        #local Radius = Half*(.56 - .28*Out)*(.75 + .5*rand(Dice));
        #local Turn = I*2.4 + rand(Dice);
        #local AtX = cos(Turn)*Out*(HalfWidth*.95 - Radius);
        #local AtY = sin(Turn)*Out*(HalfHeight*.93 - Radius);
        .8*(Radius - (pow(x - AtX, 2) + pow(y - AtY, 2))/Radius),
      #end -99)
  }
  #local Relief = function { Heap(x, y, 0) + Grain*(.5*Billow(x/Grain + Seed, y/Grain, Seed) - .17) }
  #local Lean = function(x, y, Reach) { (Relief(x + Reach, y - Reach, 0) - Relief(x - Reach, y + Reach, 0))/Reach }
  #local Sunlight = function {
    .52 + .5*tanh(.2*Lean(x, y, Step) + .24*Lean(x, y, 3*Step) + 1.9*Relief(x, y, 0)/Half - .3 + .1*(y/HalfHeight - x/HalfWidth))
  }
  #local Margin = function { Ramp(HalfWidth - abs(x), .3, Half*.2)*Ramp(HalfHeight - abs(y), .3, Half*.2) }
  #local Body = function { Margin(x, y, 0)*Ramp(Relief(x, y, 0), -.4*Grain, .4*Grain) }

  // The veil around it keeps its edge soft when the game enlarges it.
  #local Veil = function {
    Ramp(pow(pow(abs(x/HalfWidth), 3) + pow(abs(y/HalfHeight), 3), 1/3)*(1.08 + .09*Rough(x/Grain/1.6, y/Grain/.7, Seed)), 1.03, .55)
  }
  #local Light = function(x, y, Cover) { Cover*(.36 + .64*Sunlight(x, y, 0)) + (1 - Cover)*.36*Veil(x, y, 0) }

  box {
    -<HalfWidth, HalfHeight, 0>, <HalfWidth, HalfHeight, 1>
    pigment {
      function { min(.999, Light(x, y, Body(x, y, 0))) }
      color_map {
        [0 rgb 0] [.04 rgb Screen(2, 14, 16)] [.1 rgb Screen(6, 36, 38)] [.2 rgb Screen(16, 72, 72)] [.35 rgb Screen(38, 122, 116)]
        [.52 rgb Screen(96, 166, 150)] [.74 rgb Screen(184, 220, 188)] [.93 rgb Screen(255, 255, 220)]
      }
    }
    finish { Unlit }
    translate Cell(Left, Top, Width, Height)
  }
#end

Cumulus(0, 60, 160, 80, 26, 1)
Cumulus(200, 0, 120, 90, 20, 2)
Cumulus(0, 140, 100, 50, 17, 3)
#for (I, 0, 2) Cumulus(60*I, 25, 60, 30, 13, 4 + I) #end
#for (I, 0, 3) Cumulus(20*I, 0, 20, 20, 6, 7 + I) #end
#for (I, 0, 2) Cumulus(80 + 40*I, 0, 40, 20, 11, 11 + I) #end
