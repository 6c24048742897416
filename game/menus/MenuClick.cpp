#include "game/menus/MenuClick.h"

#include "engine/Engine.h"
#include "game/core/SoundManager.h"

namespace game {

void playMenuSound(const eng::AudioClip* clip) {
    if (SoundManager::instance && clip) SoundManager::instance->PlayEffect(clip);
}

void playButtonClick() {
    if (SoundManager::instance) playMenuSound(SoundManager::instance->buttonClick);
}

void wireButton(const eng::Component& owner, const eng::Ref<eng::Button>& button,
                std::function<void()> fn) {
    eng::Engine& e = owner.engine();
    e.runHandler(owner.id(), [&] { button->addListener(owner, std::move(fn)); });
}

}  // namespace game
