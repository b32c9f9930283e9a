/*
 * Builds three text pages from constant shape tables. One shared routine loads the layout, darkens
 * the backdrop, fills the title and lines and binds the close button, so the pages differ mainly
 * in their Shape. The openers at the end look for a page by name under the host before they create
 * one. Each bound button leads into the same closing path, which hands over to onLeaving.
 */
#include "game/events/board_journey/LayerBoardJourneyHelp.h"

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/ui/ModalDim.h"

namespace game {

namespace {

constexpr const char* kPageOpenSound = "kvx_clo_rub";
constexpr int kDimZ = -1;

// Each line is entry, table row, line count: {87, 2, 4} puts row 2 into entry 87 with a line count
// of 4.
constexpr LayerBoardJourneyPage::Shape kHelpShape{LayerBoardJourneyPage::kOpenLastFrame, 1, true,
                                                  {{87, 2, 4}, {88, 3, 3}, {89, 4, 3}},  3, true};
constexpr LayerBoardJourneyPage::Shape kBuildHelpShape{LayerBoardJourneyPage::kOpenLastFrame,   1, true,
                                                       {{87, 24, 3}, {88, 25, 3}, {89, 26, 3}}, 3, true};
// The last frame is the notice's own 20, which hides the base page's 108. The zero third line is
// filler: a textCount of 2 ends the loop before it.
constexpr LayerBoardJourneyPage::Shape kTaskExpiredShape{LayerBoardJourneyTaskExpired::kOpenLastFrame, 0, false,
                                                         {{1411, 22, 1}, {1412, 23, 2}, {0, 0, 0}},    2, false};

// Covers the target's content size; the negative order draws the dim behind the target's children
// of order 0 and up.
void addDarkDim(engine::Node* target) {
    if (!target) return;
    const engine::Size size = target->getContentSize();
    const engine::Color4B black{0, 0, 0, static_cast<uint8_t>(LayerBoardJourneyPage::kDimOpacity)};
    if (ModalDim* dim = ModalDim::create(black, size.width, size.height)) target->addChild(dim, kDimZ);
}

// The name is the key: a host child that already bears it is returned as it is, so a repeated call
// does not stack a second page. The result is null only when the creation fails.
template <class T>
engine::Node* openOnce(engine::Node& host, const char* name) {
    if (engine::Node* open = host.getChildByName(name)) return open;
    T* page = T::create();
    if (page) host.addChild(page, 0, name);
    return page;
}

}  // namespace

bool LayerBoardJourneyPage::openPage(const std::string& file, const Shape& shape) {
    playSoundEffect(kPageOpenSound);
    if (!loadLayout(file, shape.openLastFrame, kContentEntry, false)) return showsLoadFailure();
    addDarkDim(childByEntry(root_, kDimEntry));
    const std::string title = journey::text(shape.titleRow);
    engine::Text* textTitle = textChild(childByEntry(content_, kTextTitleEntry));
    setLocalizedText(textTitle, title);
    if (shape.pictureTitle) {
        // The two title nodes get opposite visibility, so they never show together; the text was
        // filled above in either case.
        const bool picture = currentLanguage() == kPictureTitleLanguage;
        if (engine::Node* node = childByEntry(content_, kPictureTitleEntry)) node->setVisible(picture);
        if (engine::Node* node = childByEntry(content_, kTextTitleEntry)) node->setVisible(!picture);
    }
    for (int k = 0; k < shape.textCount; ++k) {
        const Line& line = shape.texts[k];
        setLocalizedText(textChild(childByEntry(content_, line.entry)), journey::text(line.row), line.lines);
    }
    engine::Node* closeHolder = shape.closeInPanel ? content_ : childByEntry(root_, kFrameEntry);
    bindButton(childByEntry(closeHolder, kCloseButtonEntry), kCloseTag);
    return true;
}

// No tag is checked, because the pages bind their buttons to closing alone.
void LayerBoardJourneyPage::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    close(kCloseSound, kCloseFirstFrame, kCloseLastFrame, [this] { onLeaving(); });
}

bool LayerBoardJourneyHelp::init() { return Layer::init() && openPage(layoutName(kLayoutEntry), kHelpShape); }

bool LayerBoardJourneyBuildHelp::init() { return Layer::init() && openPage(layoutName(kLayoutEntry), kBuildHelpShape); }

bool LayerBoardJourneyTaskExpired::init() {
    if (!Layer::init()) return false;
    if (!openPage(layoutName(kLayoutEntry), kTaskExpiredShape)) return false;
    // openPage can report success without a root after a failed load; there is then no button to
    // fill.
    if (!root_) return true;
    engine::Node* ok = childByEntry(content_, kOkButtonEntry);
    setLocalizedText(textChild(ok), journey::text(kOkRow));
    bindButton(ok, kCloseTag);
    return true;
}

// Heard in addition to the closing sound that the shared close path is given.
void LayerBoardJourneyTaskExpired::onLeaving() { playSoundEffect(kLeaveSound); }

engine::Node* journey::openHelp(engine::Node& host) { return openOnce<LayerBoardJourneyHelp>(host, kHelpName); }

engine::Node* journey::openBuildHelp(engine::Node& host) {
    return openOnce<LayerBoardJourneyBuildHelp>(host, kBuildHelpName);
}

engine::Node* journey::openTaskExpiredNotice(engine::Node& host) {
    return openOnce<LayerBoardJourneyTaskExpired>(host, kTaskExpiredName);
}

}  // namespace game
