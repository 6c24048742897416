// One cross-promotion advert of the feed: the advertised app's store package, whether it is
// shown, where its icon picture is, and where a tap is reported. Filled from one JSON object
// of the feed by key name, leniently: a missing key or one of the wrong type leaves the
// field's default, unknown keys are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"

namespace game {

struct IconAd {
    int32_t id = 0;
    std::string bundle_id;
    std::string image_url;  // carried, not used
    bool active = false;
    std::string image_link;
    std::string hit_link;
    const eng::Texture* myTexture = nullptr;
    bool ready = false;
    const eng::Sprite* spriteRunTime = nullptr;

    // A record from one JSON object; text that is no JSON object gives a default record.
    static IconAd CreateIconFromJSON(std::string_view json);

    // Opens the advertised app's store page (only for a valid package name) and reports the
    // tap to hit_link (when there is one) without waiting for the answer.
    void CallIcon() const;
};

// The store's web page of an app: the manifest's "storeWebAddress" followed by
// "/store/apps/details?id=" and the package.
std::string storeWebPage(std::string_view package);

}  // namespace game
