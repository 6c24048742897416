// The dot-tracing game: one dotted shape is picked at random; the child drags the pen
// (Collitions, Drag) from dot to dot, a line follows it and stays drawn between the dots
// reached, and coming back to the first dot shows the finished picture in full colour. A time
// bar runs while tracing (about 14.3 s); if it fills first, the game ends with a try-again
// popup and the pen frozen.
//
// Each shape of `DotShapes` is inactive at first, draws the finished picture, and holds its
// dots as children in tracing order. A dot is tagged "Dots", has a collider and a line renderer
// whose point 0 is the dot and point 1 follows the pen hanging under it; dot 0 also carries a
// disabled circle collider, switched on to close the shape.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class DotGame : public eng::Behaviour {
  public:
    static eng::Ref<DotGame> instance;
    // While set the pen ignores presses, drags, releases and contacts.
    static bool PopUpStop;

    std::vector<eng::Ref<eng::GameObject>> dots;
    eng::Ref<eng::GameObject> Target{"Target"};
    bool GameComplete = false;
    bool FinalResult = false;
    bool GameStart = false;
    eng::Ref<eng::Image> filling{"filling"};
    eng::Ref<eng::GameObject> Final{"Final"};
    eng::Ref<eng::GameObject> FillingBar{"FillingBar"};
    std::vector<eng::Ref<eng::Button>> AllButtons;
    eng::Ref<eng::Image> FinalText{"FinalText"};
    const eng::Sprite* TryAgain = nullptr;
    const eng::Sprite* Congratulations = nullptr;
    int SaveShapeValue = 0;
    std::vector<eng::Ref<eng::GameObject>> DotShapes;
    eng::Ref<eng::GameObject> StartPOint{"StartPOint"};
    eng::Ref<eng::LineRenderer> line{"line"};
    int counter = 0;
    int dotsCount = 1;

    // Bound to the scene's buttons.
    void OkBtn();
    void ReplayBtn();
    void BackBtn();
    // Called by the pen's contacts: enables the next dot, or stops the bar at the last one.
    void DotsOnOnebyOne();
    // The win: the finished picture, the sound, the particles and the popup.
    void FinalShapeMethod();

    // The chosen shape, or null before the game started.
    eng::GameObject* shape() const;

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    eng::Routine BoxShow();
    eng::Routine FinalPopupDelay(const eng::Sprite* finalText, double Time);

    bool started_ = false;  // a shape with dots was found
};

// Writes point `index` of a dot's line at a world position, in the line's own space: a line in
// local space keeps the point where it was meant however the dot moves. Adds missing points.
void setLinePoint(eng::LineRenderer& line, size_t index, eng::Vec3 world);

}  // namespace game
