// The feed's body: a JSON array of flat objects, one advert each (see IconAd). Parsed as JSON
// (any spacing, braces inside strings), each element read leniently. An element that is no
// object is skipped with one line in `problems`; a body that is not a JSON array is no feed
// at all. At most kMaxIconAds records are kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promo/IconAd.h"

namespace game {

constexpr size_t kMaxIconAds = 64;

struct IconFeed {
    std::vector<IconAd> ads;
    std::vector<std::string> problems;  // one line each, for the log
};

// Empty when the body is not a JSON array (the reason in `why`).
std::optional<IconFeed> parseIconFeed(std::string_view body, std::string* why = nullptr);

}  // namespace game
