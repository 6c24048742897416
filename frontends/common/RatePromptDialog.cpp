#include "frontends/common/RatePromptDialog.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace front {

namespace {

eng::GameObject& element(eng::Engine& engine, const char* name, eng::Transform& parent,
                         eng::Vec2 position, eng::Vec2 size, eng::Color color) {
    eng::GameObject& o = engine.createObject(name, &parent);
    auto& rect = o.addComponent<eng::UiRect>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    o.addComponent<eng::Image>().color = color;
    return o;
}

eng::Text& label(eng::Engine& engine, eng::GameObject& on, const char* text, int size) {
    eng::GameObject& o = engine.createObject("Label", &on.transform());
    auto& t = o.addComponent<eng::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = {0.2f, 0.15f, 0.3f, 1};
    return t;
}

}  // namespace

RatePromptDialog& RatePromptDialog::install(eng::Engine& engine, std::string storeAddress) {
    eng::GameObject& root = engine.createObject("RatePrompt");
    root.keepAcrossScenes();
    root.addComponent<eng::Canvas>().sortingOrder = 100;  // over every scene's own canvases
    auto& dialog = root.addComponent<RatePromptDialog>();
    dialog.storeAddress = std::move(storeAddress);
    return dialog;
}

void RatePromptDialog::onUpdate() {
    const bool up = engine().platform().ratePromptShown();
    if (up && !panel_) {
        build();
    } else if (!up && panel_) {
        engine().destroy(*panel_);
        panel_.reset();
    }
}

void RatePromptDialog::build() {
    eng::Engine& e = engine();
    e.beginBatch();
    // The shade covers the screen so no press reaches the scene behind the question.
    eng::GameObject& shade = e.createObject("Panel", &transform());
    auto& rect = shade.addComponent<eng::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    shade.addComponent<eng::Image>().color = {0, 0, 0, 0.5f};
    eng::GameObject& card =
        element(e, "Card", shade.transform(), {0, 0}, {1000, 560}, {1, 0.97f, 0.9f, 1});
    eng::GameObject& question = e.createObject("Question", &card.transform());
    auto& qr = question.addComponent<eng::UiRect>();
    qr.anchoredPosition = {0, 130};
    qr.sizeDelta = {900, 160};
    auto& qt = question.addComponent<eng::Text>();
    qt.text = "Having fun? Rate us!";
    qt.fontSize = 56;
    qt.color = {0.2f, 0.15f, 0.3f, 1};

    struct Choice {
        const char* name;
        const char* text;
        eng::RateAnswer answer;
        float x;
        eng::Color color;
    };
    const Choice choices[] = {
        {"Rate", "Rate", eng::RateAnswer::Send, -320, {1, 0.8f, 0.25f, 1}},
        {"NotNow", "Not now", eng::RateAnswer::NotNow, 0, {0.6f, 0.85f, 0.95f, 1}},
        {"Never", "Never", eng::RateAnswer::Never, 320, {0.85f, 0.85f, 0.85f, 1}}};
    for (const Choice& c : choices) {
        eng::GameObject& b =
            element(e, c.name, shade.transform(), {c.x, -150}, {280, 130}, c.color);
        auto& button = b.addComponent<eng::Button>();
        const eng::RateAnswer a = c.answer;
        button.addListener(*this, [this, a] { answer(a); });
        label(e, b, c.text, 44);
    }
    e.endBatch();
    panel_ = shade;
}

void RatePromptDialog::answer(eng::RateAnswer a) {
    eng::PlatformServices& platform = engine().platform();
    if (!platform.ratePromptShown()) return;  // a second press before the answer arrives
    platform.answerRatePrompt(a);
    if (a == eng::RateAnswer::Send && !storeAddress.empty()) platform.openAddress(storeAddress);
}

}  // namespace front
