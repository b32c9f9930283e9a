#pragma once
// The credits, opened from the settings panel: every icon set and font the game is made
// from, with its author and licence, as the art tool listed them in art/credits.tsv. A
// missing or unreadable list shows one line saying so. The close and done buttons close it.
//
// Layout "credits": the common panel structure (title "Text" of "title", close "btn_close",
// done "btn_credits_done" with its "Text") and the scroll list "list" beside the panel in
// "content", which gets one text per credit.
#include <string>
#include <vector>

#include "game/ui/LayerPanel.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class LayerCredits : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerCredits";
    static constexpr const char* kLayoutFile = "credits";
    static constexpr const char* kCreditsFile = "art/credits.tsv";
    static constexpr int kTitleRow = 607;
    static constexpr int kUnreadableRow = 608;

    // The panel over the credits in `creditsFile` (found through FileUtils).
    static LayerCredits* create(const std::string& creditsFile = kCreditsFile);
    bool initWithFile(const std::string& creditsFile);
    const char* typeName() const override { return "LayerCredits"; }

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // The list's texts, top to bottom.
    const std::vector<engine::Text*>& lines() const { return lines_; }
    engine::ScrollView* list() const { return list_; }

private:
    void fillList(const std::string& creditsFile);
    engine::Text* addLine(const std::string& text, float fontSize, float y);
    void showLinesInWindow();

    engine::ScrollView* list_ = nullptr;
    std::vector<engine::Text*> lines_;
};

}  // namespace game
