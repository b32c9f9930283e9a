#pragma once
// A timed run's lobby icon with a count badge: RunCountdownIcon's parts and the badge (entry
// kBadgeEntry in the button) with its count ("Text"), shown while the count is above 0.
#include "game/ui/RunCountdownIcon.h"

namespace game {

class BadgedRunCountdownIcon : public RunCountdownIcon {
public:
    static constexpr int kBadgeEntry = 103;

    void refreshView() override;
    engine::Node* badge() const { return badge_; }

protected:
    // What the badge counts.
    virtual int badgeCount() const = 0;
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::Node* badge_ = nullptr;
};

}  // namespace game
