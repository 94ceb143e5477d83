#pragma once
// Marks scene objects that only make sense on Android; tools look for it, nothing else.

#include "engine/core/Component.h"

namespace ng {

class AndroidOnly : public Component {};

} // namespace ng
