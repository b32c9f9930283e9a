#pragma once
// A bar that shows a fill level: the part of its picture from one end up to the percent.
// Percents are clamped to 0..100 (anything that is not a number counts as 0), so callers may
// pass ratios that overshoot. It is what the percent tween (engine/actions/ActionProgress.h)
// drives. As large as its picture until given a size, which the picture is stretched to.
#include <string>

#include "engine/actions/PercentTarget.h"
#include "engine/core/Sprite.h"
#include "engine/ui/ImageSource.h"
#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget, public PercentTarget {
public:
    // Where the fill starts: Left fills left to right, Right fills right to left.
    enum class Direction { Left, Right };

    ENGINE_CREATE_FUNC(LoadingBar)
    static LoadingBar* create(const std::string& image, float percent = 0);
    static LoadingBar* create(const std::string& image, ImageSource source, float percent);
    bool init() override;
    const char* typeName() const override { return "LoadingBar"; }

    bool loadTexture(const std::string& image, ImageSource source = ImageSource::Auto);
    const std::string& getImageName() const { return image_; }

    float getPercent() const override { return percent_; }
    void setPercent(float percent) override;
    Direction getDirection() const { return direction_; }
    void setDirection(Direction direction);

    void draw(Renderer& renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) override;

protected:
    Size naturalSize() const override { return full_ ? full_->getOriginalSize() : Size(); }

private:
    void updateFill();

    RefPtr<SpriteFrame> full_;  // the whole picture
    RefPtr<Sprite> fill_;       // draws the visible part; not part of the tree
    std::string image_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine
