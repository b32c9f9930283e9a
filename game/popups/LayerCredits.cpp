/*
 * Builds a scrolling list of credits and keeps the texts outside its window hidden. Creation runs
 * initWithFile, which binds the buttons, finds the scroll view and has fillList parse the file and
 * stack one to three texts per credit. The stacked texts are kept in lines_, which
 * showLinesInWindow walks after filling and on each scroll event. Without a scroll view the panel
 * still opens, with no lines.
 */
#include "game/popups/LayerCredits.h"

#include <algorithm>
#include <utility>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/popups/CreditsList.h"

namespace game {

namespace {

constexpr const char* kDoneName = "btn_credits_done";
constexpr const char* kListName = "list";
constexpr int kDoneRow = 31;

constexpr float kNameFontSize = 26;
constexpr float kDetailFontSize = 20;
constexpr float kAddressFontSize = 17;
constexpr float kLineGap = 6;
constexpr float kCreditGap = 22;
constexpr float kListMargin = 20;
constexpr engine::Color4B kNameColour{74, 42, 58, 255};
constexpr engine::Color4B kDetailColour{120, 84, 60, 255};

// Addresses read shorter without "https://".
std::string withoutScheme(const std::string& url) {
    const std::string::size_type scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

}  // namespace

LayerCredits* LayerCredits::create(const std::string& creditsFile) {
    return engine::createRefWith(&LayerCredits::initWithFile, creditsFile);
}

bool LayerCredits::initWithFile(const std::string& creditsFile) {
    if (!Layer::init()) return false;
    playSoundEffect(kOpenSound);
    // The panel opens over the settings panel, which already dims the screen.
    if (!loadLayout(kLayoutFile, 20, kContentEntry, false)) return showsLoadFailure();
    bindButton(childByEntry(content_, kCloseButtonEntry), kCloseTag);
    engine::Widget* done = bindButton(engine::findChild(content_, kDoneName), kCloseTag);
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    if (engine::Text* doneLabel = textChild(done)) setLocalizedText(doneLabel, kDoneRow);
    // The list is searched for from the frame entry, not from content_, because it lies beside the
    // panel.
    list_ = dynamic_cast<engine::ScrollView*>(engine::findChild(childByEntry(root_, kFrameEntry), kListName));
    fillList(creditsFile);
    return true;
}

engine::Text* LayerCredits::addLine(const std::string& text, float fontSize, float y) {
    engine::Text* line = engine::Text::create("", "", fontSize);
    if (!line || !list_) return nullptr;
    const float width = list_->getContentSize().width - 2 * kListMargin;
    setLocalizedText(line, text);
    line->setTextAreaSize({width, 0});
    line->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    // Anchored at its top centre, so y is the line's top edge; fillList and showLinesInWindow both
    // count on that.
    line->setAnchorPoint({0.5f, 1.0f});
    line->setPosition(list_->getContentSize().width / 2, y);
    list_->addChild(line);
    return line;
}

// With text heights 30, 24 and 20, a credit with an address has its tops at 0, -36 and -60, and y
// ends at 102 (60 + 20 + 22). In a window 500 high the inner height stays 500, and each line moves
// up by 480, which puts the first top 20 below the upper edge.
void LayerCredits::fillList(const std::string& creditsFile) {
    if (!list_) return;
    std::vector<CreditLine> credits = parseCredits(engine::FileUtils::instance().getStringFromFile(creditsFile));
    // Laid out from the top down in the list's own units, then moved up into the inner
    // container once its height is known.
    float y = 0;
    std::vector<engine::Text*> placed;
    const auto add = [&](const std::string& text, float fontSize, const engine::Color4B& colour, float gapAfter) {
        engine::Text* line = addLine(text, fontSize, -y);
        // A line that could not be made takes no room, as y has not moved yet.
        if (!line) return;
        line->setTextColor(colour);
        y += line->getContentSize().height + gapAfter;
        placed.push_back(line);
    };
    if (credits.empty()) add(localizedString(kUnreadableRow), kNameFontSize, kNameColour, kCreditGap);
    for (const CreditLine& credit : credits) {
        add(credit.name + " - " + credit.author, kNameFontSize, kNameColour, kLineGap);
        // With an address to follow, the licence leaves no gap; the wide gap then comes after the
        // address.
        add(credit.licence, kDetailFontSize, kDetailColour, credit.url.empty() ? kCreditGap : 0);
        if (!credit.url.empty()) add(withoutScheme(credit.url), kAddressFontSize, kDetailColour, kCreditGap);
    }
    const engine::Size window = list_->getContentSize();
    const float height = std::max(window.height, y + kListMargin);
    list_->setInnerContainerSize({window.width, height});
    for (engine::Text* line : placed) line->setPositionY(line->getPositionY() + height - kListMargin);
    list_->jumpToTop();
    // Has to be filled before showLinesInWindow runs, since that method reads only lines_.
    lines_ = std::move(placed);
    // Lines out of the window are hidden, not drawn; one across its edge is cut there.
    list_->addScrollEventListener([this](engine::Ref*, engine::ScrollView::EventType) { showLinesInWindow(); });
    // The jump to the top came before the listener was added, so the first pass is made by hand.
    showLinesInWindow();
}

void LayerCredits::showLinesInWindow() {
    if (!list_) return;
    for (engine::Text* line : lines_) {
        const float top = line->getPositionY();
        line->setVisible(list_->showsContentBand(top - line->getContentSize().height, top));
    }
}

void LayerCredits::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    if (tagOf(sender) == kCloseTag) close();
}

}  // namespace game
