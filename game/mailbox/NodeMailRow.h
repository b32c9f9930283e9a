#pragma once
// One row of the mailbox's list: the letter icon (grey once claimed), "Mail" with the sender
// below it, the mail's age in days and the glow of the selected row. Tapping it selects its
// mail in the popup that owns it. It redraws itself unselected on "mail_changed".
//
// Layout (layout-name entries): root 18 and its timeline (frame 0 unread, 1 read); the row
// button 20 (it lets the list scroll under it), the age 21, the texts 22 and 23, the glow 24,
// the icon 25 and its coin 26.
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {
class Timeline;
}  // namespace engine

namespace game {

class LayerMailbox;

class NodeMailRow : public engine::Node {
public:
    static constexpr int kLayoutEntry = 18;
    static constexpr engine::Color4B kReadColour{131, 131, 131, 255};
    static constexpr engine::Color4B kUnreadColour{195, 116, 54, 255};

    // A row of mail `index` for `owner`, which outlives it (the row sits in its list).
    static NodeMailRow* create(LayerMailbox* owner, int index);
    ~NodeMailRow() override;
    const char* typeName() const override { return "NodeMailRow"; }

    void bind(LayerMailbox* owner, int index);
    void refreshView(bool selected);
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type);

    int index() const { return index_; }
    engine::Widget* button() const { return button_; }
    engine::Text* ageText() const { return age_; }
    engine::Node* glow() const { return glow_; }
    engine::Sprite* greyIcon() const { return greyIcon_; }

private:
    bool initWith(LayerMailbox* owner, int index);

    LayerMailbox* owner_ = nullptr;
    int index_ = 0;
    engine::Timeline* timeline_ = nullptr;
    engine::Widget* button_ = nullptr;
    engine::Text* age_ = nullptr;
    engine::Text* name_ = nullptr;
    engine::Text* from_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::Sprite* greyIcon_ = nullptr;
};

}  // namespace game
