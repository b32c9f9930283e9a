#include "dev/gallery/TutorialGuideGallery.h"

#include "engine/core/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

constexpr const char* kFont = "throughout/primitiveall_west.ttf";

engine::Text* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Vec2& at,
                       const engine::Color4B& color) {
    engine::Text* label = engine::Text::create(text, kFont, size);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// A filled box anchored at its centre; touchable boxes act as the screen's buttons.
engine::Layout* addBox(engine::Node* parent, const engine::Vec2& centre, const engine::Size& size,
                       const engine::Color4B& color, bool touchable) {
    engine::Layout* box = engine::Layout::create();
    if (!box) return nullptr;
    // Makes the position mean the box's middle, which the callers' coordinates count on.
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setContentSize(size);
    box->setPosition(centre);
    box->setBackgroundColor(color);
    box->setTouchEnabled(touchable);
    parent->addChild(box);
    return box;
}

// A few rows of colored bubbles, offset every other row like the board.
void addSampleBoard(engine::Node* scene) {
    const engine::Color4B colors[] = {{230, 60, 60, 255},  {250, 210, 50, 255}, {70, 190, 90, 255},
                                       {60, 120, 230, 255}, {160, 80, 210, 255}, {240, 120, 190, 255}};
    for (int row = 0; row < 7; ++row) {
        // Even rows hold 10 bubbles from x = 45 and odd rows 9 from x = 81. The shift of 36 is
        // half the column spacing of 72, so odd rows sit in the gaps of their neighbours.
        const int columns = row % 2 == 0 ? 10 : 9;
        const float left = row % 2 == 0 ? 45.0f : 81.0f;
        for (int column = 0; column < columns; ++column) {
            // A step of 3 in a table of 6 makes each row alternate between two colours: row 0
            // takes entries 0 and 3, row 1 takes 1 and 4. The 6 must stay the table's length.
            const engine::Color4B& color = colors[(row * 7 + column * 3) % 6];
            addBox(scene, engine::Vec2(left + static_cast<float>(column) * 72, 1080 - static_cast<float>(row) * 64),
                   engine::Size(62, 62), color, false);
        }
    }
}

}  // namespace

engine::Scene* createTutorialGuideGalleryScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setName("guide");
    if (engine::LayerColor* sky = engine::LayerColor::create(engine::Color4B(110, 170, 225, 255), 720, 1280))
        scene->addChild(sky, -1);
    addLabel(scene, "Level 12", 44, engine::Vec2(360, 1220), engine::Color4B(255, 255, 255, 255));
    addSampleBoard(scene);

    // The booster bar at the foot of the play screen.
    addBox(scene, engine::Vec2(360, 90), engine::Size(720, 180), engine::Color4B(45, 50, 95, 255), false);
    const char* names[] = {"Wild", "+5", "Undo", "Bird"};
    engine::Node* hinted = nullptr;
    for (int i = 0; i < 4; ++i) {
        // Centres fall at x = 135, 285, 435 and 585. The bar was added earlier, so the buttons
        // draw over it.
        engine::Layout* button = addBox(scene, engine::Vec2(135 + static_cast<float>(i) * 150, 90),
                                        engine::Size(120, 120), engine::Color4B(250, 190, 60, 255), true);
        if (!button) continue;
        // The label is a child of the button and is placed from the button's lower left corner, so
        // (60, 60) is the middle of its 120 by 120 box.
        addLabel(button, names[i], 36, engine::Vec2(60, 60), engine::Color4B(80, 40, 10, 255));
        if (i == 2) hinted = button;
    }

    LayerTutorialGuide* guide = LayerTutorialGuide::create();
    if (guide) {
        // Attached above the sample screen first, so the guide and the hinted button share a scene
        // when the hint is worked out.
        scene->addChild(guide, 1);
        guide->showBoosterBarHint(hinted);
    }
    return scene;
}

}  // namespace game
