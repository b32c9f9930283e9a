#pragma once
// The display of a headless run that saves no picture: the view and the draw lists are exactly
// those of a run that does, but nothing is rasterised, so no SDL is loaded for it.
#include <string>

#include "host/desktop/Display.h"

namespace runner {

class UndrawnDisplay : public Display {
public:
    ~UndrawnDisplay() override;

    bool open(const engine::SdlBackendOptions& options) override;
    const std::string& error() const override { return error_; }
    std::string videoDriver() const override { return ""; }
    bool pollEvents() override { return true; }
    void render() override {}
    bool saveScreenshot(const std::string& path) override;
    void quitOnBackKey() override {}
    bool backKeyPressed() const override { return false; }
    void close() override;

private:
    bool open_ = false;
    std::string error_;
};

}  // namespace runner
