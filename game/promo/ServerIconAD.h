// The cross-promotion feed: fetches the list of icon adverts once from the promotion server,
// downloads the pictures of the active ones into sprites, and switches the icon placements on
// and off on request. One feed lives at a time (serverAdInstance); a second one made while the
// first lives destroys itself.
//
// The address is the scene's fetchURL, or the manifest's "promoFeedAddress" when the scene
// leaves it empty; empty means no feed. While the device is offline the feed waits 1, 2, ...
// 10, 10 ... seconds between looks. A failed request, an answer other than 200, or a body that
// is not a JSON array is tried again after a backoff that doubles from 1 s up to 5 minutes,
// with jitter, and never sooner than a 429 or 503 answer's Retry-After.
//
// What a feed fetched stays for the process: a later feed object of the same address takes
// the adverts and their pictures without asking again. Pictures are fetched for active adverts
// only, each link once, at most kMaxDownloads at a time, each within kPictureLimits. Their
// sprites are named "promo/feed/icon<N>" by the link's place in the feed, so nothing from the
// network names an asset.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformServices.h"
#include "game/promo/IconAd.h"

namespace game {

struct IconFeed;

class ServerIconAD : public eng::Behaviour {
  public:
    static constexpr int kMaxDownloads = 4;
    static constexpr eng::PictureLimits kPictureLimits{2u << 20, 1024};
    static constexpr double kMaxBackoff = 300;      // seconds
    static constexpr double kMaxRetryAfter = 3600;  // a longer Retry-After waits this long

    std::vector<IconAd> fetchedAds;
    bool showIcon = false;  // not used by the feed
    int indexToShow = 0;    // not used by the feed
    bool adsFetched = false;
    int waitTime = 1;
    std::string fetchURL;
    // 0 and 1: the menu placements; 2: the popup placement.
    std::vector<eng::Ref<eng::GameObject>> iconsPlacements;
    std::vector<eng::Ref<eng::GameObject>> attachedObjects;
    static eng::Ref<ServerIconAD> serverAdInstance;
    // serverAdInstance when it is a feed of the running engine that is not being destroyed.
    static ServerIconAD* live();
    float lastEscape = 0;  // not used by the feed

    void EnableMenuIconAd();
    void DisableMenuIconAd();
    void EnablePopupIconAd();
    void DisablePopupIconAd();

    // Feed requests this object has sent, and failures in a row since the last answer.
    int requestsSent() const { return requests_; }
    int failuresInARow() const { return failures_; }
    // Forgets every feed fetched in this process (tests start afresh with it).
    static void forgetFetchedFeeds();

    void declareFields(eng::FieldVisitor& f) override;

  protected:
    void onCreate() override;

  private:
    struct Shared;
    static std::vector<std::shared_ptr<Shared>>& fetchedFeeds();

    void attempt();
    void answered(const eng::WebText& answer);
    void retryLater(const eng::WebText& answer);
    void accept(IconFeed feed);
    void fetchPictures();
    void pictureArrived(size_t link, const eng::WebPicture& answer);
    // Copies each link's picture state into the records, here and in the process's copy.
    void refreshRecords();
    void setPlacements(size_t from, size_t to, bool on);

    std::shared_ptr<Shared> shared_;
    int requests_ = 0;
    int failures_ = 0;
    int downloading_ = 0;
};

}  // namespace game
