// The make-up room's mannequin: the arrows step through outfits (dress i with shoes i), and
// three buttons lead to the kitchen and to the two shadow puzzles. Each counter stays within
// its own array, so dresses and shoes of different counts never index outside either.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class DressUpScript : public eng::Behaviour {
  public:
    std::vector<eng::Ref<eng::GameObject>> allManequinDress;
    std::vector<eng::Ref<eng::GameObject>> allManequinShoes;
    eng::Ref<eng::Button> rightButton{"rightButton"};
    eng::Ref<eng::Button> leftButton{"leftButton"};
    int TotalDress = 0;
    int TotalShoes = 0;
    int DressCounter = 0;
    int ShoesCounter = 0;
    bool CounterStop = false;
    bool CounterStopShoes = false;

    // Bound to the arrows: a step with the button sound, making the other arrow interactable.
    void RightButton();
    void LeftButton();
    // The same steps, silent, leaving the arrows as they are.
    void NewRight();
    void NewLeft();
    // Bound to the navigation buttons.
    void KitchenFunction();
    void MiniGame3Function1();
    void MiniGame3Function2();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;

  private:
    // Shows only item `index` of `items` (nothing for an empty array).
    static void showOnly(std::vector<eng::Ref<eng::GameObject>>& items, int index);
    // Moves `counter` one step within `items`; false when it is already at that end.
    static bool step(const std::vector<eng::Ref<eng::GameObject>>& items, int& counter, int by);
    void showCurrent();
};

}  // namespace game
