// The journey's read-only pages: the two help pages and the task-expired notice. Their titles
// follow the language (a picture in the first language, the text elsewhere; the notice's text in
// every language), each line shows its row, and every button closes the page; nothing is stored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyTexts.h"
#include "game/events/board_journey/LayerBoardJourneyHelp.h"
#include "game/scene/SceneBase.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerBoardJourneyPage;

// Each test gets a running scene with an empty host node under it. Pages are opened on the host,
// so a test can drop them by clearing the host's children while the scene stays as it is.
class BoardJourneyHelpTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        host_ = engine::Node::create();
        scene_->addChild(host_);
    }
    void TearDown() override {
        // The language is set through a free function and outlives the fixture object, so it goes
        // back to 0 here. The title test ends in language 3, which would otherwise still be set
        // after it.
        game::setLanguage(0);
        EconomyTest::TearDown();
    }
    // A line's words, without the breaks the text was split into lines at.
    static std::string words(std::string text) {
        // Spaces go as well as line breaks, since a break may stand where the row has a space: "a
        // b" and "a\nb" both become "ab". A difference in spacing alone therefore never fails a
        // comparison.
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }
    static std::string lineOf(const engine::Node* content, int entry) {
        const engine::Text* text = game::textChild(game::childByEntry(content, entry));
        return text ? words(text->getString()) : "<none>";
    }
    game::SceneBase* scene_ = nullptr;
    engine::Node* host_ = nullptr;
};

using Opener = engine::Node* (*)(engine::Node&);

// The page tables hold plain function pointers of the one Opener signature; this wrapper gives the
// notice's opener exactly that signature.
engine::Node* openNotice(engine::Node& host) { return game::journey::openTaskExpiredNotice(host); }

TEST_F(BoardJourneyHelpTest, EachPageShowsItsRowsAndItsTitleForTheLanguage) {
    const struct {
        const char* what;
        Opener open;
        const char* name;
        int titleRow;
        // When false, the picture title is not looked at and the text title must show in both
        // languages.
        bool pictureTitle;
        int lines[2][2];  // {entry, row} of two of its lines
    } pages[] = {
        {"map help", &game::journey::openHelp, game::journey::kHelpName, 1, true, {{87, 2}, {89, 4}}},
        {"building help", &game::journey::openBuildHelp, game::journey::kBuildHelpName, 1, true, {{87, 24}, {89, 26}}},
        {"task-expired notice", &openNotice, game::journey::kTaskExpiredName, 0, false, {{1411, 22}, {1412, 23}}},
    };
    // Language 0 is the one with picture titles; 3 stands for those that use text.
    for (const int language : {0, 3}) {
        game::setLanguage(language);
        for (const auto& page : pages) {
            SCOPED_TRACE(std::string(page.what) + ", language " + std::to_string(language));
            engine::RefPtr<engine::Node> opened(page.open(*host_));
            auto* layer = dynamic_cast<LayerBoardJourneyPage*>(opened.get());
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->getName(), page.name);
            // A second call on the same host must answer the very node that is already open, not a
            // new page.
            EXPECT_EQ(page.open(*host_), opened.get()) << "opened once";
            step(0.1);
            const engine::Node* content = layer->content();
            ASSERT_NE(content, nullptr);
            // The title's words are compared even when the text is hidden behind the picture, so
            // language 0 checks them too.
            EXPECT_EQ(lineOf(content, LayerBoardJourneyPage::kTextTitleEntry),
                      words(game::journey::text(page.titleRow)));
            const engine::Node* textTitle = game::childByEntry(content, LayerBoardJourneyPage::kTextTitleEntry);
            const engine::Node* pictureTitle = game::childByEntry(content, LayerBoardJourneyPage::kPictureTitleEntry);
            ASSERT_NE(textTitle, nullptr);
            if (page.pictureTitle) {
                ASSERT_NE(pictureTitle, nullptr);
                EXPECT_EQ(pictureTitle->isVisible(), language == 0);
                EXPECT_EQ(textTitle->isVisible(), language != 0);
            } else {
                EXPECT_TRUE(textTitle->isVisible()) << "the notice keeps its title as laid out";
            }
            for (const auto& line : page.lines)
                EXPECT_EQ(lineOf(content, line[0]), words(game::journey::text(line[1]))) << "entry " << line[0];
            // The host must be emptied before the next round: an opener hands back a page that is
            // still open, so language 3 would otherwise be checked against the page built for
            // language 0.
            host_->removeAllChildren();
            step(0.1);
        }
    }
}

// A tap takes the page away, so each button is tried on a freshly opened page. The notice, with
// two buttons, is opened twice, and the index picks the button in tree order.
TEST_F(BoardJourneyHelpTest, EveryButtonClosesItsPageByItsOwnFrames) {
    const struct {
        const char* what;
        Opener open;
        int buttons;
    } pages[] = {
        {"map help", &game::journey::openHelp, 1},
        {"building help", &game::journey::openBuildHelp, 1},
        {"task-expired notice", &openNotice, 2},
    };
    for (const auto& page : pages) {
        for (int which = 0; which < page.buttons; ++which) {
            SCOPED_TRACE(std::string(page.what) + ", button " + std::to_string(which));
            engine::RefPtr<engine::Node> opened(page.open(*host_));
            ASSERT_NE(opened, nullptr);
            // The buttons are gathered and tapped only after two seconds, well after the page was
            // opened.
            step(2.0);
            std::vector<engine::Widget*> found;
            // A std::function is used because the lambda calls itself by name to go down the tree.
            const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
                for (engine::Node* child : node->getChildren()) {
                    auto* widget = dynamic_cast<engine::Widget*>(child);
                    // A button counts only if it is a widget with the close tag that takes
                    // touches. The dim background is left out by name so that it cannot be taken
                    // for one of the page's buttons. Children of nodes that do not count are still
                    // searched.
                    if (widget && widget->getTag() == game::LayerPanel::kCloseTag && widget->isTouchEnabled() &&
                        child->getName() != "bg_dim")
                        found.push_back(widget);
                    collect(child);
                }
            };
            collect(opened.get());
            // The exact count keeps the index below in range, and also fails when a page gains or
            // loses a close button.
            ASSERT_EQ(static_cast<int>(found.size()), page.buttons);
            tap(found[which]);
            // Still being on the host right after the tap shows that the close takes time; the
            // half second that follows outlasts it. The RefPtr keeps the node alive, so its parent
            // can still be asked for after it has left.
            EXPECT_EQ(opened->getParent(), host_) << "it leaves a third of a second later";
            step(0.5);
            EXPECT_EQ(opened->getParent(), nullptr);
        }
    }
}

}  // namespace
