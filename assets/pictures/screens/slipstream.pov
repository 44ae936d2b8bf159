// Streaks of light that are added over the menu's deck. They repeat every 120 pixels.
#version 3.7;
#declare SheetHeight = 120;
#include "common/sheet.inc"

#declare Dice = seed(21);
#for (Streak, 1, 46)
  #declare Where = <320*rand(Dice), -120*rand(Dice), Streak>;
  #declare Size = <.7 + 2.2*pow(rand(Dice), 4), 22 + 36*rand(Dice), 1>;
  // Dim in the middle, where the menu's text is.
  #declare Light = <.06 + .14*rand(Dice), .3, .8>*(.08 + .9*pow(abs(Where.x - 160)/160, 2));
  #for (Repeat, -1, 1)
    disc {
      0, z, 1 hollow
      pigment { spherical poly_wave 2 color_map { [0 rgb Light transmit 1] [1 rgb Light transmit 0] } }
      finish { ambient 0 diffuse 0 emission 1 }
      scale Size translate Where + 120*Repeat*y
    }
  #end
#end
