#include "game/promo/TSIconAds.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/promo/ServerIconAD.h"

namespace game {

void TSIconAds::declareFields(eng::FieldVisitor& f) {
    f("indexOfAd", indexOfAd);
    f("showingAd", showingAd);
}

void TSIconAds::setShown(bool on) {
    if (auto* image = gameObject().getComponent<eng::Image>()) image->setEnabled(on);
    if (auto* button = gameObject().getComponent<eng::Button>()) button->setEnabled(on);
}

void TSIconAds::onEnable() {
    if (showingAd) return;
    setShown(false);
    startRoutine(check());
}

eng::Routine TSIconAds::check() {
    while (!showingAd) {
        startRoutine(match());
        co_await eng::wait(1);
    }
}

eng::Routine TSIconAds::match() {
    co_await eng::wait(0.5);
    ServerIconAD* feed = ServerIconAD::live();
    if (showingAd || !feed || !feed->adsFetched) co_return;
    const std::vector<IconAd>& ads = feed->fetchedAds;
    for (size_t i = 0; i < ads.size(); ++i) {
        if (ads[i].id != indexOfAd || !ads[i].active || !ads[i].ready) continue;
        tempIndex = static_cast<int>(i);
        ShowAdIcon();
        break;
    }
}

void TSIconAds::ShowAdIcon() {
    ServerIconAD* feed = ServerIconAD::live();
    if (showingAd || !feed || tempIndex < 0 ||
        tempIndex >= static_cast<int>(feed->fetchedAds.size()))
        return;
    const IconAd& ad = feed->fetchedAds[tempIndex];
    if (!ad.ready || !ad.spriteRunTime) return;
    shown_ = ad;
    showingAd = true;
    if (auto* image = gameObject().getComponent<eng::Image>()) image->sprite = shown_.spriteRunTime;
    if (auto* button = gameObject().getComponent<eng::Button>())
        button->addListener(*this, [this] { onclick(); });
    setShown(true);
    if (transform().childCount() > 0)
        transform().child(0)->gameObject().setActive(true);
    else
        log().write("TSIconAds: " + gameObject().name() + " has no decoration to show");
    feed->attachedObjects.push_back(gameObject());
}

void TSIconAds::onclick() {
    if (showingAd) shown_.CallIcon();
}

}  // namespace game
