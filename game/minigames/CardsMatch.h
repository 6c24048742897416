// The memory card game: ten face-down cards, each of five pictures on two of them; the child
// turns two at a time looking for pairs while a time bar fills in 100 s of play.
//
// The scene holds card objects named "0".."9" (tag "Cards", a sprite renderer for the face, a
// box collider), cover objects "CardType0".."CardType9" whose animators have the states
// "CardsAnim" (open) and "CardsClose", a background collider named "CardMatch", the start box
// `Target`, the result popup `Final` and its picture `FinalText`. Its buttons call OkBtn,
// ReplayBtn and BackBtn. The pointer is read straight from the engine's input.
//
// CupCakeCardsMAtch is the same game with the rules of its own scene (see CardGameRules).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace eng {
class Animator;
}

namespace game {

// What tells the twin card games apart.
struct CardGameRules {
    const char* picturesFolder;  // resource folder of the card pictures
    bool ratePromptAtOk;         // at the end of OkBtn; else right after the start box is due
    double winPopupDelay;        // seconds before the win popup
    const char* replayScene;     // reloaded at once by ReplayBtn
    const char* backScene;       // reached through the loading scene by BackBtn
};

class CardsMatch : public eng::Behaviour {
  public:
    CardsMatch();

    eng::Ref<eng::GameObject> Target{"Target"};
    const eng::Sprite* CardBg = nullptr;
    std::vector<const eng::Sprite*> Puzzles;
    std::vector<const eng::Sprite*> GamePuzzle;
    std::vector<const eng::Sprite*> Btns;
    std::vector<eng::Ref<eng::GameObject>> pressB;
    int CountCorrectGesses = 0;
    int FirstGuessIndex = 0;
    int SecondGuessIndex = 0;
    bool GameComplete = false;
    bool FinalResult = false;
    bool GameStart = false;
    eng::Ref<eng::ParticleEffect> WinningParticle{"WinningParticle"};
    eng::Ref<eng::Image> filling{"filling"};
    eng::Ref<eng::GameObject> Final{"Final"};
    eng::Ref<eng::GameObject> FillingBar{"FillingBar"};
    std::vector<eng::Ref<eng::Button>> AllButtons;
    eng::Ref<eng::Image> FinalText{"FinalText"};
    const eng::Sprite* TryAgain = nullptr;
    const eng::Sprite* Congratulations = nullptr;

    // Bound to the scene's buttons.
    void OkBtn();
    void ReplayBtn();
    void BackBtn();

    // A try is under way: one card open, or two while the match is checked.
    bool firstGuessOpen() const { return FirstGuess; }
    bool secondGuessOpen() const { return SecondGuess; }
    int pairsNeeded() const { return gameGuesses; }
    const CardGameRules& rules() const { return rules_; }

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    explicit CardsMatch(const CardGameRules& rules);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    void Shuffle(std::vector<const eng::Sprite*>& list);
    void ChekIfTheGameIsFinished();
    void chooseCardUnderPointer();
    // The card index a tapped card object stands for, or -1 when it is none of the cards.
    int cardIndexOf(const eng::GameObject& card) const;
    void openCard(int index);
    // The animator of the card's cover "CardType<index>"; null (and a log line) when missing.
    eng::Animator* coverOf(int index);
    void setCardCollider(int index, bool on);

    eng::Routine BoxShow();
    eng::Routine ChekIfThePuzzleMatch();
    eng::Routine FinalPopupDelay(const eng::Sprite* finalText, double Time);

    CardGameRules rules_;
    bool dealt_ = false;  // the deal found its cards and pictures; the game may start
    bool FirstGuess = false;
    bool SecondGuess = false;
    int CountGesses = 0;
    int gameGuesses = 0;
    std::string FirstGuessPuzzle;
    std::string SecondGuessPuzzle;
};

}  // namespace game
