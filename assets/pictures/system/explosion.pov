// The sixteen frames of the explosion, in two rows of cells 40 by 32.
#version 3.7;
#declare SheetHeight = 64;
#declare ExplosionInCell = true;
#include "common/sheet.inc"
#include "system/fire.inc"

#for (Step, 0, 15)
  object {
    Explosion(Step/15, 15.9, 2.4) scale <1.24, 1, 1> translate Cell(40*mod(Step, 8), 32*div(Step, 8), 40, 32)
  }
#end
