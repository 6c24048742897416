#include "frontends/sim/Monkey.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/platform/RecordingServices.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frontends/sim/ScriptRunner.h"
#include "game/GameTypes.h"
#include "game/ProcessWideState.h"
#include "game/core/GameManager.h"
#include "game/menus/SettingPopup.h"
#include "game/placement/Interactable.h"
#include "game/placement/ItemMover.h"
#include "game/placement/PlacingObjectData.h"

namespace front::sim {

namespace {

using Kind = ScriptStep::Kind;

constexpr int kDragLockFrames = 120;  // 2 s at 60 frames a second
constexpr int kUiStuckFrames = 300;   // a scene change holds ForUI for well under 5 s
constexpr int kPopupUnlockedFrames = 30;
constexpr int kScaleFrames = 60;
constexpr long kMemorySlackKb = 32 * 1024;

long residentKb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

void walk(eng::GameObject& o, const std::function<void(eng::GameObject&)>& visit) {
    if (o.isDestroying()) return;
    visit(o);
    for (int i = 0; i < o.transform().childCount(); ++i)
        if (eng::Transform* c = o.transform().child(i)) walk(c->gameObject(), visit);
}

void walkAll(eng::Engine& e, const std::function<void(eng::GameObject&)>& visit) {
    for (eng::GameObject* root : e.roots())
        if (root) walk(*root, visit);
}

// As the event system decides (a click step of a button that is not is refused).
bool clickable(const eng::Button& b) {
    if (!b.interactable || !b.isActiveAndEnabled()) return false;
    const eng::Canvas* canvas = b.gameObject().getComponentInParent<eng::Canvas>();
    return canvas && canvas->isActiveAndEnabled();
}

bool finite(eng::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The promises checked after every frame. Each returns the first break it sees.
class Checks {
  public:
    explicit Checks(eng::Engine& e) : e_(e) {}

    void noteLog(const std::string& line) {
        if (logBreak_) return;
        if (line.rfind("Missing reference:", 0) == 0 || line.rfind("Error in ", 0) == 0 ||
            line.find("Assertion") != std::string::npos)
            logBreak_ = line;
    }

    std::optional<MonkeyBreak> afterFrame() {
        auto broke = [&](const char* kind, std::string detail) {
            return MonkeyBreak{e_.time().frameCount, e_.scenes().activeSceneName(), kind,
                               std::move(detail)};
        };
        if (logBreak_) return broke("log", *logBreak_);

        std::optional<MonkeyBreak> found;
        const eng::Transform* left = nullptr;
        const eng::Transform* right = nullptr;
        if (game::ItemMover* mover = game::ItemMover::instance.get()) {
            left = mover->leftStop.get();
            right = mover->rightStop.get();
        }
        const float lo = left ? left->position().x - 4 : -1e9f;
        const float hi = right ? right->position().x + 4 : 1e9f;
        bool popup = false;
        walkAll(e_, [&](eng::GameObject& o) {
            if (found) return;
            const eng::Vec3 at = o.transform().position();
            if (!finite(at)) {
                found = broke("finite", o.path() + " is at a non-finite position");
                return;
            }
            if (!o.activeInHierarchy()) return;
            if (o.name() == "ExitPopup" || o.name() == "PrivacyPopup") popup = true;
            if (auto* s = o.getComponent<game::SettingPopup>())
                if (eng::GameObject* panel = s->SettingPanelPopup.get())
                    if (panel->activeInHierarchy()) popup = settings_ = true;
            if (o.getComponent<game::Interactable>() &&
                (at.x < lo || at.x > hi || at.y < -12 || at.y > 14))
                found = broke("bounds", o.path() + " left the room at (" + std::to_string(at.x) +
                                            ", " + std::to_string(at.y) + ")");
            if (auto* area = o.getComponent<game::PlacingObjectData>())
                for (auto& point : area->arrayOfPoints) {
                    eng::GameObject* p = point.get();
                    if (!p) continue;
                    int held = 0;
                    for (int i = 0; i < p->transform().childCount(); ++i)
                        if (eng::Transform* c = p->transform().child(i))
                            held += !c->gameObject().isDestroying() &&
                                    c->gameObject().getComponent<game::Interactable>() != nullptr;
                    if (held > 1)
                        found = broke("placement",
                                      p->path() + " holds " + std::to_string(held) + " objects");
                }
        });
        if (found) return found;

        // The settings popup flag is for this frame only: recomputed from the scene above.
        const bool settingsOpen = settings_;
        settings_ = false;
        if (e_.platform().ratePromptShown()) popup = true;
        // A loading screen owns the screen as a popup does, holding ForUI while it shows.
        const std::string& scene = e_.scenes().activeSceneName();
        const bool loading = scene == "Loading" || scene == "LoadingMenu";
        const bool forUi = game::GameManager::Instance().ForUI;
        // A popup's own button may leave the scene a moment later (Home: a quarter second):
        // ForUI may be clear that long while the popup still shows.
        openFrames_ = popup && !forUi ? openFrames_ + 1 : 0;
        if (openFrames_ > kPopupUnlockedFrames)
            return broke("ui-lock", "a popup is up but ForUI is clear for 0.5 s");
        uiFrames_ = forUi && !popup && !loading ? uiFrames_ + 1 : 0;
        if (uiFrames_ > kUiStuckFrames)
            return broke("ui-lock", "ForUI held for 5 s with no popup on the screen");
        // A scene load may change the scale in the frame it arrives: a break is a scale that
        // stays off 1 for a second with the popup closed.
        scaleFrames_ = !settingsOpen && e_.time().timeScale != 1 ? scaleFrames_ + 1 : 0;
        if (scaleFrames_ > kScaleFrames)
            return broke("time-scale", "time scale " + std::to_string(e_.time().timeScale) +
                                           " for 1 s with the settings popup closed");

        releasedFrames_ = e_.input().touchCount() == 0 ? releasedFrames_ + 1 : 0;
        if (game::ItemMover::selectedItem.get() && releasedFrames_ > kDragLockFrames)
            return broke("drag-lock", "the drag lock still holds " +
                                          game::ItemMover::selectedItem->path() +
                                          " 2 s after the release");
        return std::nullopt;
    }

  private:
    eng::Engine& e_;
    std::optional<std::string> logBreak_;
    bool settings_ = false;
    int uiFrames_ = 0, releasedFrames_ = 0, openFrames_ = 0, scaleFrames_ = 0;
};

// One run: the engine as game-sim makes it, a runner, the checks, and the scenes seen.
class Run {
  public:
    explicit Run(const MonkeyOptions& o) : o_(o) {
        game::registerGameTypes();
        game::resetProcessWideState();
        eng::EngineConfig config;
        config.seed = o.seed;
        config.echoLog = false;
        engine_.emplace(config);
        engine_->setScreen({o.screenWidth, o.screenHeight});
        checks_.emplace(*engine_);
        sink_ = engine_->log().addSink([this](const std::string& line) { checks_->noteLog(line); });
    }
    ~Run() { engine_->log().removeSink(sink_); }

    bool open(MonkeyReport& report) {
        if (!engine_->scenes().openManifest(o_.manifest)) {
            report.setupError = o_.manifest + ": cannot open the manifest";
            return false;
        }
        engine_->scenes().loadScene(o_.scene);
        engine_->scenes().endOfFrame();
        if (engine_->scenes().activeSceneName() != o_.scene) {
            report.setupError = "scene \"" + o_.scene + "\" did not load";
            return false;
        }
        runner_.emplace(*engine_, o_.frameStep);
        runner_->setAfterFrame([this, &report] {
            report.scenes.insert(engine_->scenes().activeSceneName());
            const long rss = residentKb();
            if (report.rssAfterLoadKb == 0) report.rssAfterLoadKb = rss;
            report.rssPeakKb = std::max(report.rssPeakKb, rss);
            if (!report.broke) report.broke = checks_->afterFrame();
            return !report.broke;
        });
        report.scenes.insert(o_.scene);
        return true;
    }

    // Plays one step; false when it could not be carried out (it then did nothing).
    bool play(const ScriptStep& s) { return !runner_->run({s}); }
    bool stopped() const { return runner_->stopped(); }
    eng::Engine& engine() { return *engine_; }

  private:
    const MonkeyOptions& o_;
    std::optional<eng::Engine> engine_;
    std::optional<Checks> checks_;
    std::optional<ScriptRunner> runner_;
    uint64_t sink_ = 0;
};

// Random input that knows where things are: it aims at what a child would touch.
class Generator {
  public:
    Generator(eng::Engine& e, const MonkeyOptions& o) : e_(e), o_(o), random_(o.seed * 7919 + 1) {}

    // The steps of one event.
    std::vector<ScriptStep> next() {
        std::vector<ScriptStep> out;
        if (e_.platform().ratePromptShown()) {
            static const char* answers[] = {"Send", "NotNow", "Never"};
            out.push_back(word(Kind::Rate, answers[pick(3)]));
            out.push_back(frames(1));  // the prompt hears the answer on the next frame
            return out;
        }
        const eng::Vec2 from = target();
        switch (pick(12)) {
            case 0:
            case 1:
                out.push_back(at(Kind::Tap, anywhere()));
                break;
            case 2:
            case 3:
                out.push_back(at(Kind::Tap, from));
                break;
            case 4:
            case 5:
            case 6: {  // a drag, across the room and sometimes off the screen
                out.push_back(at(Kind::Down, from));
                const int moves = 1 + pick(6);
                eng::Vec2 p = from;
                for (int i = 0; i < moves; ++i) {
                    p = {p.x + spread(o_.screenWidth * 0.6f), p.y + spread(o_.screenHeight * 0.5f)};
                    out.push_back(at(Kind::Move, p));
                    if (pick(2)) out.push_back(frames(pick(8)));
                }
                out.push_back(at(Kind::Up, p));
                if (pick(4) == 0) out.push_back(at(Kind::Tap, p));  // during the drop's settle
                break;
            }
            case 7:  // a long press
                out.push_back(at(Kind::Down, from));
                out.push_back(frames(30 + pick(90)));
                out.push_back(at(Kind::Up, from));
                break;
            case 8:  // fast down/up pairs
                for (int i = 0, n = 1 + pick(4); i < n; ++i) {
                    out.push_back(at(Kind::Down, from));
                    out.push_back(at(Kind::Up, from));
                }
                break;
            case 9: {  // a second finger during a press
                out.push_back(at(Kind::Down, from));
                out.push_back(at(Kind::Down2, anywhere()));
                out.push_back(at(Kind::Move2, anywhere()));
                if (pick(2)) out.push_back(at(Kind::Move, anywhere()));
                out.push_back(at(pick(2) ? Kind::Up2 : Kind::Up, {}));
                out.push_back(at(out.back().kind == Kind::Up ? Kind::Up2 : Kind::Up, {}));
                if (pick(6) == 0) out.insert(out.end() - 2, at(Kind::Cancel, {}));
                break;
            }
            case 10:
                if (pick(3) == 0) {
                    out.push_back(word(Kind::Key, "escape"));
                    break;
                }
                [[fallthrough]];
            default:
                if (auto button = buttonPath()) out.push_back(word(Kind::Click, *button));
                break;
        }
        if (pick(3) == 0) out.push_back(frames(pick(40)));
        return out;
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    float spread(float r) { return std::uniform_real_distribution<float>(-r, r)(random_); }
    eng::Vec2 anywhere() {
        // Mostly on the screen, sometimes beyond its edges.
        const float m = 0.25f;
        return {std::uniform_real_distribution<float>(-m * o_.screenWidth,
                                                      (1 + m) * o_.screenWidth)(random_),
                std::uniform_real_distribution<float>(-m * o_.screenHeight,
                                                      (1 + m) * o_.screenHeight)(random_)};
    }
    static ScriptStep at(Kind k, eng::Vec2 p) {
        ScriptStep s;
        s.kind = k;
        s.a = std::round(p.x);
        s.b = std::round(p.y);
        return s;
    }
    static ScriptStep word(Kind k, std::string text) {
        ScriptStep s;
        s.kind = k;
        s.text = std::move(text);
        return s;
    }
    static ScriptStep frames(int n) {
        ScriptStep s;
        s.kind = Kind::Frames;
        s.a = n;
        return s;
    }

    // A draggable thing on the screen, or anywhere when there is none.
    eng::Vec2 target() {
        eng::Camera* cam = eng::Camera::main(e_);
        if (!cam) return anywhere();
        std::vector<eng::Vec2> spots;
        walkAll(e_, [&](eng::GameObject& o) {
            if (!o.activeInHierarchy() || !o.getComponent<game::Interactable>()) return;
            const eng::Vec3 s = cam->worldToScreenPoint(o.transform().position());
            if (s.x >= 0 && s.y >= 0 && s.x <= o_.screenWidth && s.y <= o_.screenHeight)
                spots.push_back({s.x, s.y});
        });
        if (spots.empty() || pick(5) == 0) return anywhere();
        return spots[pick(static_cast<int>(spots.size()))];
    }

    // A button that can be clicked now (the settings popup's included), by a path that finds it.
    std::optional<std::string> buttonPath() {
        std::vector<std::string> paths;
        walkAll(e_, [&](eng::GameObject& o) {
            if (auto* b = o.getComponent<eng::Button>())
                if (clickable(*b) && e_.find(o.path()) == &o) paths.push_back(o.path());
        });
        if (paths.empty()) return std::nullopt;
        return paths[pick(static_cast<int>(paths.size()))];
    }

    eng::Engine& e_;
    const MonkeyOptions& o_;
    std::mt19937_64 random_;
};

bool sameBreak(const MonkeyReport& r, const MonkeyBreak& b) {
    return r.broke && r.broke->kind == b.kind;
}

// Removes chunks of steps, big ones first, while the same kind of break still happens.
std::vector<ScriptStep> shrink(const MonkeyOptions& o, std::vector<ScriptStep> steps,
                               const MonkeyBreak& b) {
    int budget = o.shrinkRuns;
    for (size_t chunk = std::max<size_t>(1, steps.size() / 2); chunk >= 1 && budget > 0;
         chunk /= 2) {
        for (size_t start = steps.size(); start > 0 && budget > 0;) {
            const size_t from = start > chunk ? start - chunk : 0;
            std::vector<ScriptStep> candidate(steps.begin(), steps.begin() + from);
            candidate.insert(candidate.end(), steps.begin() + start, steps.end());
            --budget;
            if (sameBreak(checkScript(o, candidate), b)) steps = std::move(candidate);
            start = from;
        }
        if (chunk == 1) break;
    }
    return steps;
}

}  // namespace

std::string MonkeyBreak::describe(uint64_t seed) const {
    return "break at frame " + std::to_string(frame) + " in \"" + scene + "\" (seed " +
           std::to_string(seed) + "): " + kind + ": " + detail;
}

MonkeyReport checkScript(const MonkeyOptions& o, const std::vector<ScriptStep>& steps) {
    MonkeyReport report;
    Run run(o);
    if (!run.open(report)) return report;
    for (const ScriptStep& s : steps) {
        if (run.stopped()) break;
        if (run.play(s)) report.steps.push_back(s);
    }
    report.frames = static_cast<long>(run.engine().time().frameCount);
    report.rssEndKb = residentKb();
    return report;
}

MonkeyReport runMonkey(const MonkeyOptions& o) {
    MonkeyReport report;
    {
        Run run(o);
        if (!run.open(report)) return report;
        Generator generate(run.engine(), o);
        for (long i = 0; i < o.events && !run.stopped(); ++i) {
            for (const ScriptStep& s : generate.next()) {
                if (run.stopped()) break;
                if (run.play(s)) report.steps.push_back(s);
            }
            report.events = i + 1;
        }
        report.frames = static_cast<long>(run.engine().time().frameCount);
        report.rssEndKb = residentKb();
        if (!report.broke && o.checkMemory && o.events >= 1000 &&
            report.rssEndKb - report.rssAfterLoadKb > kMemorySlackKb)
            report.broke = MonkeyBreak{
                run.engine().time().frameCount, run.engine().scenes().activeSceneName(), "memory",
                "resident size grew from " + std::to_string(report.rssAfterLoadKb) + " kB to " +
                    std::to_string(report.rssEndKb) + " kB"};
    }
    if (report.broke && report.broke->kind != "memory")
        report.shrunk = shrink(o, report.steps, *report.broke);
    return report;
}

std::string monkeyScriptText(const MonkeyOptions& o, const MonkeyBreak& broke,
                             const std::vector<ScriptStep>& steps) {
    std::string out = "# " + broke.describe(o.seed) + "\n" + "# replay: game-sim --manifest " +
                      o.manifest + " --scene " + o.scene + " --seed " + std::to_string(o.seed) +
                      " --input THIS_FILE --check\n";
    for (const ScriptStep& s : steps) out += scriptLine(s) + "\n";
    return out;
}

}  // namespace front::sim
