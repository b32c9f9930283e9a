/*
 * Builds a self-contained test picture out of colour bands, labels and sprites that share one
 * generated disc texture, then keeps it alive with endless actions, a frame counter and input
 * handlers. Setup creates the nodes first and keeps pointers to the four that change later; the
 * touch and key handlers and the frame update write through those pointers without a null check.
 * Draw order comes from the child order numbers: background -10, bands -5, spinner and bubbles 0,
 * glow 1, labels 5, marker 10.
 */
#include "host/desktop/DemoScene.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Sprite.h"
#include "engine/core/Texture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/services/JavaBridge.h"
#include "game/base/HostBridge.h"

namespace runner {

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

// Works in units of the radius, so the look does not depend on the size. A size of zero or less
// gives null, and no buffer is made.
engine::Texture2D* DemoScene::makeBubbleTexture(int size) {
    if (size <= 0) return nullptr;
    // Widened to size_t before multiplying, so a large size does not overflow int. Four bytes a
    // pixel: red, green, blue, alpha.
    auto pixels = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(size) * size * 4);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half moves the sample to the pixel's centre, which keeps the disc symmetric: at
            // size 64 the first and last columns lie 31.5 left and right of the middle.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            // Brighter towards a highlight up and to the left, darker at the rim.
            const float hx = dx / r + 0.35f, hy = dy / r + 0.35f;
            // The highlight is centred 0.35 left and up and fades to nothing at half a radius from
            // there, so it does not reach the rim. At the rim the shade is 0.65, stored as 165; in
            // the middle of the highlight the sum is about 1.26, which is why it is clamped before
            // the cast to a byte.
            float shade = 1.0f - 0.35f * d * d + 0.35f * std::fmax(0.0f, 1 - 4 * (hx * hx + hy * hy));
            shade = std::fmin(1.0f, std::fmax(0.0f, shade));
            // The product is the distance to the rim in pixels: half a pixel inside gives alpha
            // 0.5, stored as 127, and one pixel or more inside is opaque. Corners outside the disc
            // come out negative and are clamped to 0.
            const float alpha = std::fmin(1.0f, std::fmax(0.0f, (1 - d) * r));  // one pixel of soft edge
            uint8_t* p = pixels->data() + (static_cast<size_t>(y) * size + x) * 4;
            p[0] = p[1] = p[2] = static_cast<uint8_t>(shade * 255);
            p[3] = static_cast<uint8_t>(alpha * 255);
        }
    }
    return engine::Texture2D::createWithPixels(size, size, pixels);
}

// The order matters: addMovingNodes sets marker_ and addLabels sets the label pointers, and the
// handlers from addInput and the scheduled update use them. A failed base init stops before
// anything is added.
bool DemoScene::init() {
    if (!Scene::init()) return false;
    setName("demo");
    addLayers();
    addMovingNodes();
    addLabels();
    addInput();
    scheduleUpdate();
    engine::JavaBridge::callStaticVoid(game::kHostBridgeClass, game::kHostLogMethod, "(Ljava/lang/String;)V",
                                       {std::string_view("demo scene started")});
    return true;
}

void DemoScene::addLayers() {
    const engine::Size win = getContentSize();
    auto* background = engine::LayerColor::create(Color4B(22, 30, 58, 255), win.width, win.height);
    background->setName("background");
    addChild(background, -10);
    struct Band {
        const char* name;
        Color4B color;
        // Places are fractions of the scene's height. At height 1000 the bands cover 780 to 1000,
        // 400 to 560 and 0 to 120.
        float y, height;
    } bands[] = {
        {"band_top", Color4B(60, 90, 160, 255), win.height * 0.78f, win.height * 0.22f},
        {"band_middle", Color4B(40, 120, 110, 200), win.height * 0.40f, win.height * 0.16f},
        {"band_bottom", Color4B(150, 70, 60, 255), 0, win.height * 0.12f},
    };
    for (const Band& b : bands) {
        auto* layer = engine::LayerColor::create(b.color, win.width, b.height);
        layer->setPosition(0, b.y);
        layer->setName(b.name);
        addChild(layer, -5);
    }
}

void DemoScene::addLabels() {
    const engine::Size win = getContentSize();
    auto* title = engine::Label::create("Engine demo", "fonts/title.ttf", 72);
    title->setName("title");
    title->setPosition(win.width / 2, win.height * 0.89f);
    title->setTextColor(Color4B(255, 236, 140, 255));
    title->enableOutline(Color4B(40, 20, 0, 255), 3);
    addChild(title, 5);

    auto* hint = engine::Label::create("Tap or drag anywhere; Esc quits.", "", 32, engine::Size(win.width * 0.8f, 0),
                                       engine::TextHAlignment::Center);
    hint->setName("hint");
    hint->setPosition(win.width / 2, win.height * 0.81f);
    addChild(hint, 5);

    frameLabel_ = engine::Label::create("frame 0", "", 30);
    frameLabel_->setName("frame_counter");
    // Anchored at its left edge, so the text grows to the right as the number gets longer. The
    // touch label is anchored at its right edge and grows to the left, which keeps both 24 from
    // their sides.
    frameLabel_->setAnchorPoint(Vec2(0, 0.5f));
    frameLabel_->setPosition(24, win.height * 0.06f);
    addChild(frameLabel_, 5);

    touchLabel_ = engine::Label::create("no touch yet", "", 30);
    touchLabel_->setName("touch_label");
    touchLabel_->setAnchorPoint(Vec2(1, 0.5f));
    touchLabel_->setPosition(win.width - 24, win.height * 0.06f);
    addChild(touchLabel_, 5);

    // What the host answers, so that a run shows its --host-values. Straight through the bridge
    // with the game's host names, so the demo needs none of the game's code.
    char hostText[48];
    const int answer = engine::JavaBridge::callStaticInt(game::kHostBridgeClass, game::kHostValueMethod, "(I)I",
                                                         {game::kHostValueTallScreen})
                           .value_or(-1);
    std::snprintf(hostText, sizeof hostText, "host value 1 = %d", answer);
    auto* host = engine::Label::create(hostText, "", 26);
    host->setName("host_label");
    host->setTextColor(Color4B(200, 220, 255, 255));
    host->setPosition(win.width / 2, win.height * 0.76f);
    addChild(host, 5);

    keyLabel_ = engine::Label::create("", "", 30);
    keyLabel_->setName("key_label");
    // At 0.48 the text sits in the middle of the middle band, which runs from 0.40 to 0.56. It
    // stays empty until a key is pressed.
    keyLabel_->setPosition(win.width / 2, win.height * 0.48f);
    addChild(keyLabel_, 5);
}

void DemoScene::addMovingNodes() {
    const engine::Size win = getContentSize();
    // An image that is not there: the backend shows its name in a tinted box.
    auto* spinner = engine::Sprite::create("demo/missing-art.png");
    spinner->setName("spinner");
    spinner->setScale(4);
    spinner->setPosition(win.width * 0.5f, win.height * 0.66f);
    // A full turn every 4 seconds ends at the angle it began with, so the repeat has no visible
    // jump.
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
    addChild(spinner);

    engine::Texture2D* bubble = makeBubbleTexture(64);
    auto* bubbles = engine::Node::create();
    bubbles->setName("bubbles");
    addChild(bubbles);
    const Color3B colors[] = {{230, 60, 60}, {250, 200, 40}, {70, 200, 90}, {60, 140, 240}, {190, 90, 220}};
    for (int i = 0; i < 5; ++i) {
        auto* b = engine::Sprite::createWithTexture(bubble);
        char name[16];
        std::snprintf(name, sizeof name, "bubble_%d", i + 1);
        b->setName(name);
        b->setColor(colors[i]);
        b->setScale(1.4f);
        // Spreads the five evenly, at 0.14, 0.32, 0.50, 0.68 and 0.86 of the width.
        b->setPosition(win.width * (0.14f + 0.18f * i), win.height * 0.24f);
        const double t = 0.8 + 0.15 * i;
        // The jump has no net movement, so a bubble lands where it started and does not drift over
        // many repeats. Height, duration and pause grow with the index: the first jumps 120 in 0.8
        // seconds without a pause, the fifth 240 in 1.4 with a pause of 0.4, so they fall out of
        // step.
        b->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::JumpBy::create(t, Vec2(0, 0), 120 + 30.0f * i, 1), engine::DelayTime::create(0.1 * i))));
        bubbles->addChild(b);
    }
    // One in grey, one glowing: the fragment effect and additive blending.
    if (auto* grey = bubbles->getChildByName<engine::Sprite>("bubble_4")) grey->setEffects({engine::FragmentEffect::GreyScale});
    auto* glow = engine::Sprite::createWithTexture(bubble);
    glow->setName("glow");
    glow->setColor(Color3B(255, 140, 40));
    glow->setOpacity(180);
    glow->setScale(3);
    glow->setBlendMode(engine::BlendMode::Additive);
    glow->setPosition(win.width * 0.2f, win.height * 0.48f);
    // The two moves are equal and opposite, from 0.2 to 0.8 of the width and back, so each round
    // starts from the same place.
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveBy::create(1.5, Vec2(win.width * 0.6f, 0))),
        engine::EaseSineInOut::create(engine::MoveBy::create(1.5, Vec2(-win.width * 0.6f, 0))))));
    addChild(glow, 1);

    auto* marker = engine::Sprite::createWithTexture(bubble);
    marker->setName("marker");
    marker->setScale(0.8f);
    marker->setOpacity(220);
    marker->setPosition(win.width / 2, win.height / 2);
    addChild(marker, 10);
    marker_ = marker;
}

void DemoScene::addInput() {
    auto* touch = engine::EventListenerTouchOneByOne::create();
    // Shared by the three touch handlers, each of which holds its own copy. It captures the scene
    // itself, so the handlers must not run after the scene is gone.
    const auto follow = [this](engine::Touch* t) {
        marker_->setPosition(t->getLocation());
        char text[64];
        std::snprintf(text, sizeof text, "touch %.0f, %.0f", t->getLocation().x, t->getLocation().y);
        touchLabel_->setString(text);
    };
    touch->onTouchBegan = [follow](engine::Touch* t, engine::Event*) {
        follow(t);
        // Accepts the touch wherever it lands, since the marker follows a tap anywhere.
        return true;
    };
    touch->onTouchMoved = [follow](engine::Touch* t, engine::Event*) { follow(t); };
    touch->onTouchEnded = [follow](engine::Touch* t, engine::Event*) { follow(t); };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode code, engine::Event*) {
        // Back ends the run and returns at once; other keys only show their numeric code.
        if (code == engine::KeyCode::Back) {
            engine::Director::getInstance()->end();
            return;
        }
        char text[32];
        std::snprintf(text, sizeof text, "key %d", static_cast<int>(code));
        keyLabel_->setString(text);
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
}

// Counts calls and ignores the elapsed time, so the number shows frames, not seconds. The label
// reads frame 0 until the first call makes it 1.
void DemoScene::update(float) {
    ++frames_;
    char text[32];
    std::snprintf(text, sizeof text, "frame %ld", frames_);
    frameLabel_->setString(text);
}

}  // namespace runner
