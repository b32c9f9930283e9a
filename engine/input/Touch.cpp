/*
 * Keeps a touch's start, previous and current points in step: init sets all three alike, so the
 * first delta is zero, and each move shifts the current point into the previous one.
 */
#include "engine/input/Touch.h"

#include "engine/core/Director.h"
#include "engine/core/View.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) { return createRef<Touch>(id, location); }

bool Touch::init(int id, const Vec2& location) {
    id_ = id;
    location_ = previous_ = start_ = location;
    return true;
}

Vec2 Touch::getLocationInView() const {
    Director* director = Director::getInstance();
    if (View* view = director->getOpenGLView()) return view->designToWindow(location_);
    return director->convertToUI(location_);
}

void Touch::moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
}

}  // namespace engine
