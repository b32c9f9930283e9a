#include "host/desktop/UndrawnDisplay.h"

#include "engine/backend/null/TargetView.h"
#include "engine/core/Director.h"

namespace runner {

UndrawnDisplay::~UndrawnDisplay() { close(); }

bool UndrawnDisplay::open(const engine::SdlBackendOptions& options) {
    close();
    error_.clear();
    if (!options.headless) {
        error_ = "a window needs the display module";
        return false;
    }
    const engine::Size design = engine::targetDesignSize(options.designSize);
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) engine::fitDesignInto(design, engine::kHeadlessTargetBox, engine::kHeadlessTargetBox, w, h);
    if (!engine::installTargetView(options.title, design)) {
        error_ = "cannot create the view";
        return false;
    }
    engine::setTargetFrame(engine::Size(static_cast<float>(w), static_cast<float>(h)));
    // The draw lists are built as in a run that saves pictures, so that every frame does the
    // same work, and reports the same, whether a picture is asked for or not.
    engine::Director::getInstance()->getRenderer().enabled = true;
    open_ = true;
    return true;
}

bool UndrawnDisplay::saveScreenshot(const std::string&) { return false; }

void UndrawnDisplay::close() {
    if (!open_) return;
    open_ = false;
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
        director->getRenderer().enabled = false;
        director->getRenderer().clear();
    }
}

}  // namespace runner
