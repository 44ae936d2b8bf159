// The craft of the third system sheet.
#version 3.7;
#include "common/sheet.inc"
#include "craft/gunships.inc"

SpriteFill(.4)

Enemy(SpiralGunship(), 0, 0, 32, 32)
Enemy(Interceptor(4, 2), 32, 0, 32, 32)
Enemy(Interceptor(42, 5.5), 64, 0, 32, 32)
#declare Flames = array[3] { 3.5, 6.5, 5 }
#for (Step, 0, 2)
  Enemy(MissileCharger(Flames[Step]), 192 + 32*Step, 0, 32, 32)
  Enemy(JetDart(Flames[Step] + .5), 96 + 32*Step, 32, 32, 32)
#end
Enemy(MissilePod(), 192, 96, 32, 32)

// The attacker pulls up through half a loop, and rolls upright on the way out.
#declare Attacker = DropAttacker()
#declare Pitch = array[5] { 0, 28, 58, 140, 180 }
#declare Roll = array[5] { 0, 0, -10, -165, -180 }
#for (Step, 0, 4)
  Enemy(object { Attacker rotate Roll[Step]*y rotate -Pitch[Step]*x }, 32*Step, 128, 32, 32)
#end

Enemy(BurstGunship(0, false), 0, 160, 50, 40)
Enemy(BurstGunship(0, true), 50, 160, 50, 40)
Enemy(BurstGunship(.5, false), 100, 160, 50, 40)
Enemy(object { BurstGunship(1, false) rotate 14*x }, 150, 160, 50, 40)
Enemy(StrafingGunship(0), 0, 208, 40, 32)
Enemy(StrafingGunship(30), 40, 208, 40, 32)
Enemy(Kamikaze(0), 80, 208, 40, 32)
Enemy(Kamikaze(1), 120, 208, 40, 32)
