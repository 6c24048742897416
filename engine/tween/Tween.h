// The tween module in one include: the tween system, its handles, the owned makers and the
// transform properties. See TweenSystem.h for how tweens run and OwnedTweens.h for who owns
// their callbacks.
#pragma once

#include "engine/tween/OwnedTweens.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSystem.h"
