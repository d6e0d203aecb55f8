// The game-run state lives with the framework's data (framework/data/G_GameRun.h); this header
// lets framework code include it by its short path.
#pragma once
#include "framework/data/G_GameRun.h"
