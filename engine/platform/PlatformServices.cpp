#include "engine/platform/PlatformServices.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace eng {

const char* toString(Reachability r) {
    switch (r) {
        case Reachability::None:
            return "none";
        case Reachability::Carrier:
            return "carrier";
        case Reachability::LocalNetwork:
            return "local network";
    }
    return "?";
}

const char* toString(RateAnswer a) {
    switch (a) {
        case RateAnswer::Send:
            return "send";
        case RateAnswer::NotNow:
            return "not now";
        case RateAnswer::Never:
            return "never";
    }
    return "?";
}

const char* toString(SleepTimeout t) {
    switch (t) {
        case SleepTimeout::Never:
            return "never";
        case SleepTimeout::System:
            return "system";
    }
    return "?";
}

namespace {

// "https://" or "market://" and so on, compared without regard to case.
bool startsWithScheme(std::string_view address, std::string_view scheme) {
    if (address.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return true;
}

}  // namespace

bool isOpenableAddress(std::string_view address) {
    constexpr size_t kMaxLength = 4096;
    if (address.empty() || address.size() > kMaxLength) return false;
    // Printable ASCII only: no spaces, control characters or raw bytes a launcher could split
    // or misread. Real addresses percent-encode those.
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return false;
    }
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!startsWithScheme(address, scheme)) continue;
        std::string_view rest = address.substr(scheme.size());
        // A host must follow: "https://" or "https:///x" opens nothing sensible.
        return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
    }
    if (startsWithScheme(address, "market://")) return address.size() > 9;
    return false;
}

void PlatformServices::getPictureWithin(std::string url, ComponentId owner, PictureLimits limits,
                                        PictureCallback done) {
    getPicture(std::move(url), owner, [limits, done = std::move(done)](const WebPicture& answer) {
        const int side = std::max(answer.picture.width, answer.picture.height);
        if (!answer.ok() || limits.maxSide <= 0 || side <= limits.maxSide) return done(answer);
        WebPicture refused;
        refused.status = answer.status;
        refused.error = "picture larger than " + std::to_string(limits.maxSide) + " pixels a side";
        done(refused);
    });
}

void PlatformServices::poll() {
    pollWork();
    // Only what was queued before this point is considered, so a callback that starts another
    // request never sees it answered in the same poll.
    const size_t queued = pending_.size();
    std::vector<Pending> due;
    size_t kept = 0;
    for (size_t i = 0; i < queued; ++i) {
        Pending& p = pending_[i];
        if (--p.polls <= 0)
            due.push_back(std::move(p));
        else
            pending_[kept++] = std::move(p);
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept),
                   pending_.begin() + static_cast<std::ptrdiff_t>(queued));
    for (Pending& p : due)
        if (!ownerGone(p.owner)) run(p.owner, p.fn);
}

void PlatformServices::post(ComponentId owner, std::function<void()> fn, int polls) {
    pending_.push_back({owner, std::move(fn), polls < 1 ? 1 : polls});
}

bool PlatformServices::beginRatePrompt(ComponentId owner, AnswerCallback onAnswer) {
    if (prompt_ != PromptState::Hidden) {
        log_.write("Rate prompt: already shown, second request ignored");
        return false;
    }
    prompt_ = PromptState::Shown;
    promptOwner_ = owner;
    promptCallback_ = std::move(onAnswer);
    raiseLock(true);
    return true;
}

void PlatformServices::queueRateAnswer(RateAnswer answer, int polls) {
    if (prompt_ != PromptState::Shown) {
        log_.write(std::string("Rate prompt: answer \"") + toString(answer) +
                   "\" with no prompt shown, ignored");
        return;
    }
    prompt_ = PromptState::Answered;
    // Ownerless, so the UI lock is released even when the asker is gone.
    post(
        {}, [this, answer] { finishRatePrompt(answer); }, polls);
}

void PlatformServices::finishRatePrompt(RateAnswer answer) {
    prompt_ = PromptState::Hidden;
    const ComponentId owner = promptOwner_;
    AnswerCallback callback = std::move(promptCallback_);
    promptOwner_ = {};
    promptCallback_ = nullptr;
    raiseLock(false);
    if (callback && !ownerGone(owner)) run(owner, [&] { callback(answer); });
}

bool isWebAddress(std::string_view address) {
    return isOpenableAddress(address) &&
           (startsWithScheme(address, "http://") || startsWithScheme(address, "https://"));
}

void PlatformServices::raiseLock(bool locked) {
    if (!lockHandler_ || ownerGone(lockOwner_)) return;
    // A copy, so a handler that installs another handler does not destroy itself mid-call.
    LockCallback handler = lockHandler_;
    run(lockOwner_, [&] { handler(locked); });
}

bool PlatformServices::checkAddress(std::string_view address) {
    if (isOpenableAddress(address)) return true;
    // The refused text is shown cut short and with control characters masked, so it cannot
    // forge log lines.
    std::string shown(address.substr(0, 200));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    log_.write("Open address: refused \"" + shown + "\" (only http, https and store links open)");
    return false;
}

void PlatformServices::applyMultiTouch(bool on) {
    if (Engine* e = Engine::current()) e->input().setMultiTouch(on);
}

bool PlatformServices::ownerGone(ComponentId owner) {
    if (!owner) return false;
    Engine* e = Engine::current();
    return !e || !e->componentAlive(owner);
}

void PlatformServices::run(ComponentId owner, const std::function<void()>& fn) {
    if (Engine* e = Engine::current()) {
        e->runHandler(owner, fn);
        return;
    }
    try {
        fn();
    } catch (const std::exception& error) {
        log_.write(std::string("Platform callback failed: ") + error.what());
    } catch (...) {
        log_.write("Platform callback failed: unknown exception");
    }
}

}  // namespace eng
