// One cross-promotion icon on a menu: a UI button with an image (and a decoration as its
// first child) that shows the feed's advert whose id is indexOfAd. Hidden until that advert
// is fetched, active and has its picture, looking again every second; once shown it stays,
// and a tap opens the advertised app's store page and reports the tap once.
//
// It shows the first matching advert only, keeps its own copy of it, and is either fully
// shown or still hidden: a missing decoration is logged and the icon shown without it.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/promo/IconAd.h"

namespace game {

class TSIconAds : public eng::Behaviour {
  public:
    int indexOfAd = 0;
    bool showingAd = false;

    // Shows the advert at tempIndex of the feed, if it is there and ready.
    void ShowAdIcon();
    // The advert shown (meaningful once showingAd is set).
    const IconAd& shownAd() const { return shown_; }

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onEnable() override;

  private:
    eng::Routine check();
    eng::Routine match();
    void onclick();
    void setShown(bool on);

    int tempIndex = -1;
    IconAd shown_;
};

}  // namespace game
