// SDL events reach the engine as touches in design points and as engine key codes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::KeyCode;

// Several SDL keys share one engine code: keypad digits match the top row, Escape and the system
// back key both give Back, and both enter keys give Enter. Keys the engine has no code for, here
// F5 and left shift, must give None. The c row compares with the number 126 instead of a name, so
// renumbering the enum fails here.
TEST(SdlKeysTest, MapsLettersDigitsAndNamedKeys) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode engine;
    } cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_c, static_cast<KeyCode>(126)}, {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Digit0},      {SDLK_9, KeyCode::Digit9},            {SDLK_KP_0, KeyCode::Digit0},
        {SDLK_KP_7, engine::digitKey(7)}, {SDLK_ESCAPE, KeyCode::Back},       {SDLK_AC_BACK, KeyCode::Back},
        {SDLK_RETURN, KeyCode::Enter},  {SDLK_KP_ENTER, KeyCode::Enter},      {SDLK_SPACE, KeyCode::Space},
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_DOWN, KeyCode::DownArrow},     {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_F5, KeyCode::None},       {SDLK_LSHIFT, KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::keyCodeFromSdl(c.sdl), c.engine) << SDL_GetKeyName(c.sdl);
}

// Each test feeds hand-made SDL events to the backend and compares what the engine's listeners
// recorded in log, pressed and released. The listeners capture this, so they must not be called
// once the fixture is gone.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This changes the environment of the whole process, so DISPLAY stays unset for tests that
        // run later in it.
        unsetenv("DISPLAY");
        test_support::resetEngine(100, 100);
        // The scene has to be running before the listeners are added, because scene() hands them
        // the director's running scene as their node.
        director()->runWithScene(engine::Scene::create());
        engine::SdlBackendOptions options;
        options.headless = true;
        options.designSize = engine::Size(100, 100);
        // The target gives x two pixels per design point and y four, so swapping the axes or using
        // one scale for both shows up in the touch positions.
        options.width = 200;
        options.height = 400;
        // A failed open ends SetUp and skips the test body, but TearDown still runs and closes the
        // backend.
        ASSERT_TRUE(backend.open(options)) << backend.error();

        auto* touch = engine::EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            log.push_back({'b', t->getLocation()});
            // Returning true claims the touch, which the drag test relies on to see the move and
            // the end.
            return true;
        };
        touch->onTouchMoved = [this](engine::Touch* t, engine::Event*) { log.push_back({'m', t->getLocation()}); };
        touch->onTouchEnded = [this](engine::Touch* t, engine::Event*) { log.push_back({'e', t->getLocation()}); };
        director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touch, scene());
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, engine::Event*) { pressed.push_back(k); };
        keys->onKeyReleased = [this](KeyCode k, engine::Event*) { released.push_back(k); };
        director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, scene());
    }
    void TearDown() override {
        backend.close();
        director()->reset();
    }
    engine::Director* director() { return engine::Director::getInstance(); }
    engine::Scene* scene() { return director()->getRunningScene(); }

    // SDL_Event is a union, so only the member that belongs to the type is filled. A motion
    // ignores the button argument.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // Only the keycode is set and the scancode stays zero, so the key tests depend on the backend
    // reading sym. A repeat other than 0 marks a key held down.
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }

    // The kind is 'b', 'm' or 'e' for began, moved and ended.
    struct Entry {
        char kind;
        engine::Vec2 at;
    };
    engine::SdlBackend backend;
    std::vector<Entry> log;
    std::vector<KeyCode> pressed, released;
};

TEST_F(SdlInputTest, LeftButtonDragIsOneTouchInDesignPoints) {
    backend.handleEvent(mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is no touch
    backend.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    backend.handleEvent(mouse(SDL_MOUSEMOTION, 150, 300));
    backend.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT));  // other buttons ignored
    backend.handleEvent(mouse(SDL_MOUSEBUTTONUP, 200, 400));
    // The button is already up, so this motion must add no fourth entry.
    backend.handleEvent(mouse(SDL_MOUSEMOTION, 20, 20));
    // The checks below index the log, so a wrong count has to stop the test here.
    ASSERT_EQ(log.size(), 3u);
    // 200 x 400 pixels over a 100 x 100 design, y flipped.
    EXPECT_EQ(log[0].kind, 'b');
    // Pixel (100, 100) is 100 / 2 = 50 across and 100 - 100 / 4 = 75 up.
    EXPECT_FLOAT_EQ(log[0].at.x, 50);
    EXPECT_FLOAT_EQ(log[0].at.y, 75);
    EXPECT_EQ(log[1].kind, 'm');
    // Pixel (150, 300) is 150 / 2 = 75 across and 100 - 300 / 4 = 25 up.
    EXPECT_FLOAT_EQ(log[1].at.x, 75);
    EXPECT_FLOAT_EQ(log[1].at.y, 25);
    EXPECT_EQ(log[2].kind, 'e');
    EXPECT_FLOAT_EQ(log[2].at.x, 100);
    EXPECT_FLOAT_EQ(log[2].at.y, 0);
}

TEST_F(SdlInputTest, KeysArePressedAndReleasedOnceIgnoringRepeats) {
    backend.handleEvent(key(SDL_KEYDOWN, SDLK_c));
    backend.handleEvent(key(SDL_KEYDOWN, SDLK_c, 1));
    backend.handleEvent(key(SDL_KEYUP, SDLK_c));
    backend.handleEvent(key(SDL_KEYDOWN, SDLK_F5));
    backend.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
    // F5 maps to None and must not reach the listener at all, not even as a None entry.
    EXPECT_EQ(pressed, (std::vector<KeyCode>{KeyCode::C, KeyCode::Back}));
    // Escape is never let go in this test, so only C is released.
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::C}));
}

TEST_F(SdlInputTest, ClosingTheWindowAsksTheDirectorToEnd) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Polling first shows that the later false comes from the quit. The quit goes straight to
    // handleEvent and not through SDL's queue, so pollEvents has to notice the state it left
    // behind.
    EXPECT_TRUE(backend.pollEvents());
    backend.handleEvent(quit);
    EXPECT_TRUE(director()->isEndRequested());
    EXPECT_FALSE(backend.pollEvents());
}

}  // namespace
