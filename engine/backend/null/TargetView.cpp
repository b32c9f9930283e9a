/*
 * Keeps the director's view in step with a render target: finds the design size, fits it into the
 * room given, and installs or resizes the view.
 */
#include "engine/backend/null/TargetView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/View.h"

namespace engine {

Size targetDesignSize(Size fallback) {
    const View* view = Director::getInstance()->getOpenGLView();
    return view && view->getDesignResolutionSize().width > 0 ? view->getDesignResolutionSize() : fallback;
}

void fitDesignInto(Size design, float maxW, float maxH, int& w, int& h) {
    if (!(design.width > 0) || !(design.height > 0)) design = Size(720, 1280);
    // The cap of 1 means a design is shrunk but not enlarged. 720 x 1280 in 360 x 360 takes the
    // smaller ratio, 0.28125, and gives 203 x 360, as 202.5 rounds up.
    float scale = std::min({maxW / design.width, maxH / design.height, 1.0f});
    // Room of zero or less gives no usable scale, so the design keeps its full size.
    if (!(scale > 0)) scale = 1;
    w = std::max(1, static_cast<int>(std::lround(design.width * scale)));
    h = std::max(1, static_cast<int>(std::lround(design.height * scale)));
}

bool installTargetView(const std::string& title, Size design) {
    Director* director = Director::getInstance();
    View* view = director->getOpenGLView();
    if (!view) {
        view = View::createWithRect(title, Rect(Vec2(), design));
        if (!view) return false;
        director->setOpenGLView(view);
    }
    if (view->getDesignResolutionSize() != design)
        view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::ExactFit);
    return true;
}

void setTargetFrame(Size pixels) {
    View* view = Director::getInstance()->getOpenGLView();
    // Without a view this does nothing, so installTargetView comes first.
    if (view && view->getFrameSize() != pixels) view->setFrameSize(pixels.width, pixels.height);
}

}  // namespace engine
