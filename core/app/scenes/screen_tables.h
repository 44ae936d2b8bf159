// What each screen is made of.
#pragma once

#include "core/app/scenes/assets.h"
#include "core/data/scene.h"

// Some depend on how the game stands. Empty for the stage scene, and for the scenes that show nothing.
SceneAssets screen_assets(Scene screen);
SceneAssets ending_assets();
