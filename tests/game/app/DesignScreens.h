#pragma once
// The two design screens the game lays itself out for (720 x 1280, and 720 x 1440 when the host
// reports a tall screen), for tests that run once on each.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "game/app/GameApplication.h"
#include "game/base/CommonHelpers.h"

namespace designscreens {

struct Screen {
    const char* name;
    bool tall;
};

inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

inline const Screen kStandard{"standard", false};
inline const Screen kTall{"tall", true};

inline std::string screenName(const ::testing::TestParamInfo<Screen>& param) { return param.param.name; }

// Makes the director draw on the screen's design size and tells the game which screen it is on;
// the caller keeps the view while the test runs and calls leaveScreen after.
inline engine::RefPtr<engine::View> useScreen(engine::Director* director, const Screen& screen, const char* name) {
    const float height = screen.tall ? game::GameApplication::kTallDesignHeight : game::GameApplication::kDesignHeight;
    engine::RefPtr<engine::View> view;
    view = engine::View::createWithRect(name, engine::Rect(0, 0, game::GameApplication::kDesignWidth, height));
    view->setDesignResolutionSize(game::GameApplication::kDesignWidth, height, engine::ResolutionPolicy::ExactFit);
    director->setOpenGLView(view.get());
    game::setTallScreen(screen.tall ? 1 : 0);
    return view;
}

inline void leaveScreen(engine::Director* director) {
    game::setTallScreen(0);
    director->setOpenGLView(nullptr);
}

}  // namespace designscreens
