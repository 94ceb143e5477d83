#pragma once
// The scene names live with the game's core tables (game/core/MyScenes.h), where the
// consent screen below the front end can name its next scene too.

#include "game/core/MyScenes.h"
