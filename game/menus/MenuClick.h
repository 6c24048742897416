// The menus' shared bits: the button click through the scene's sound service, and wiring a
// button to a member of a behaviour for as long as the behaviour lives.
#pragma once

#include <functional>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// Plays `clip` once on the sound service's effect source; nothing without a service or clip.
void playMenuSound(const eng::AudioClip* clip);
// SoundManager.buttonClick.
void playButtonClick();

// Adds fn to the button's clicks while `owner` lives. A button the scene left unset is
// reported (one log line naming the holder and field) and skipped, so one missing button
// never stops the others from being wired.
void wireButton(const eng::Component& owner, const eng::Ref<eng::Button>& button,
                std::function<void()> fn);

}  // namespace game
