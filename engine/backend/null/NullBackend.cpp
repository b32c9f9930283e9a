/*
 * Runs the director's main loop without drawing, on a view made in the constructor at the design
 * size.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/core/Director.h"
#include "engine/core/View.h"

namespace engine {

NullBackend::NullBackend(Size designSize) : designSize_(designSize) {
    // Either side at zero or below replaces the whole size, so 0 x 500 becomes 720 x 1280.
    if (designSize_.width <= 0 || designSize_.height <= 0) designSize_ = Size(720, 1280);
    Director* director = Director::getInstance();
    View* view = View::createWithRect("null", Rect(Vec2(), designSize_));
    if (view) {
        view->setDesignResolutionSize(designSize_.width, designSize_.height, ResolutionPolicy::ExactFit);
        director->setOpenGLView(view);
    }
    director->getRenderer().enabled = false;
    director->getRenderer().clear();
}

void NullBackend::runFrame() { Director::getInstance()->mainLoop(); }

long NullBackend::runFrames(long frames) {
    Director* director = Director::getInstance();
    long run = 0;
    // Checked before each frame, so the frame that asks to end is still counted, and a count of
    // zero or less runs nothing.
    while (run < frames && !director->isEndRequested()) {
        director->mainLoop();
        ++run;
    }
    return run;
}

}  // namespace engine
