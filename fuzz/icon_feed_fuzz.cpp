// Feeds bytes to the promotion feed's parser as the body of a feed answer. Each input must
// either be refused as no feed or give at most the record cap, every record filled only from
// its own keys; a single object read on its own must never fail.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/promo/IconAd.h"
#include "game/promo/IconFeedParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string why;
    if (auto feed = game::parseIconFeed(body, &why)) {
        if (feed->ads.size() > game::kMaxIconAds) std::abort();
        size_t text = 0;
        for (const game::IconAd& ad : feed->ads) {
            text += ad.bundle_id.size() + ad.image_url.size() + ad.image_link.size() +
                    ad.hit_link.size();
            if (ad.ready || ad.spriteRunTime || ad.myTexture) std::abort();
        }
        // No record can hold more text than the body gave.
        if (text > size) std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    const game::IconAd one = game::IconAd::CreateIconFromJSON(body);
    if (one.bundle_id.size() > size) std::abort();
    return 0;
}
