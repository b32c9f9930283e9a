// Choosing a language in the picker: every open screen's texts are set again in it at once,
// the picker's names keep their own scripts, and the choice outlives the run.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "game/base/StringTable.h"
#include "game/lobby/SceneLobby.h"
#include "game/popups/LayerLanguageSelect.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

constexpr int kGreek = 27;
// LayerSettings::type of the panel opened from the lobby and from a level.
constexpr int kFromLobby = 0;
constexpr int kFromLevel = 1;
constexpr char kMarkedTable[] = "fast/marked.csv";

// Main-table text r in language c reads "TrLc", so a text left in the old language shows.
std::string mark(int row, int language) { return "T" + std::to_string(row) + "L" + std::to_string(language); }

// The language of a marked text; -1 for any other text (numbers, names, feature tables).
int markedLanguage(const std::string& text) {
    const size_t l = text.find('L');
    if (text.size() < 4 || text[0] != 'T' || l == std::string::npos || l < 2 || l + 1 >= text.size()) return -1;
    for (size_t i = 1; i < text.size(); ++i) {
        if (i != l && (text[i] < '0' || text[i] > '9')) return -1;
    }
    return std::stoi(text.substr(l + 1));
}

// Chooses a language as a release on its button does (the lobby's first
// visit guide would take a touch).
void choose(game::LayerLanguageSelect* picker, int language) {
    picker->onButtonTouch(picker->languageButton(game::languageListPosition(language)), engine::TouchEventType::Ended);
}

void forEachText(engine::Node* node, const std::function<void(engine::Text*)>& visit) {
    if (!node) return;
    if (auto* text = dynamic_cast<engine::Text*>(node)) visit(text);
    for (engine::Node* child : node->getChildren()) forEachText(child, visit);
}

class LanguageSwitchTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        std::vector<game::TableRow> rows;
        for (int r = 0; r < game::kMainTableRows; ++r) {
            game::TableRow row;
            for (int c = 0; c < game::kLanguageCount; ++c) row.push_back(mark(r, c));
            rows.push_back(row);
        }
        ASSERT_TRUE(writable_.write(kMarkedTable, game::scrambleTable(rows, game::tableKey())));
        std::vector<std::string> paths = engine::FileUtils::instance().getSearchPaths();
        paths.push_back(writable_.path());
        engine::FileUtils::instance().setSearchPaths(paths);
        game::loadMainTable(kMarkedTable);
    }
    void TearDown() override {
        game::loadMainTable();
        PlayTest::TearDown();
    }

    // The settings panel over the running scene, as its gear button opens it, and the picker
    // its language button opens.
    game::LayerLanguageSelect* openPicker(int settingsType) {
        game::LayerSettings::type = settingsType;
        game::LayerSettings* settings = game::LayerSettings::create();
        if (!settings) return nullptr;
        runningScene()->addChild(settings, 0, game::LayerSettings::kNodeName);
        step(0.5);
        settings->onButtonTouch(settings->button(game::LayerSettings::kLanguageTag), engine::TouchEventType::Ended);
        step(0.5);
        return settings->getChildByName<game::LayerLanguageSelect>("LayerLanguages");
    }

    // Every text of the running scene that shows a main-table row, by its row.
    std::map<engine::Text*, std::string> markedTexts() const {
        std::map<engine::Text*, std::string> texts;
        forEachText(runningScene(), [&](engine::Text* text) {
            if (markedLanguage(text->getString()) >= 0) texts[text] = text->getString();
        });
        return texts;
    }
};

TEST_F(LanguageSwitchTest, EveryOpenScreenRedrawsInTheChosenLanguage) {
    struct Case {
        const char* screen;
        int settingsType;
    };
    for (const Case& c : {Case{"lobby", kFromLobby}, Case{"level", kFromLevel}}) {
        SCOPED_TRACE(c.screen);
        game::setLanguage(0);
        if (c.settingsType == kFromLobby) {
            setLevel(30);
            run(game::SceneLobby::createScene());
            step(0.1);
        } else {
            ASSERT_NE(openPlayScene(12), nullptr);
        }
        // Only the screen itself: whatever else opened on its way in is closed first.
        for (engine::Node* child : std::vector<engine::Node*>(runningScene()->getChildren())) {
            if (dynamic_cast<game::LayerPanel*>(child)) child->removeFromParent();
        }
        game::LayerLanguageSelect* picker = openPicker(c.settingsType);
        ASSERT_NE(picker, nullptr);
        const std::map<engine::Text*, std::string> before = markedTexts();
        int screenTexts = 0;
        for (const auto& [text, shown] : before) {
            EXPECT_EQ(markedLanguage(shown), 0) << shown;
            bool onAPanel = false;
            for (engine::Node* n = text; n; n = n->getParent())
                onAPanel = onAPanel || dynamic_cast<game::LayerPanel*>(n);
            screenTexts += onAPanel ? 0 : 1;
        }
        EXPECT_GT(screenTexts, 0) << "the screen under the panels shows texts of the table";

        choose(picker, kGreek);
        ASSERT_EQ(game::currentLanguage(), kGreek);
        for (const auto& [text, shown] : before) {
            const std::string expected = shown.substr(0, shown.find('L') + 1) + std::to_string(kGreek);
            EXPECT_EQ(text->getString(), expected) << "\"" << text->getName() << "\" under \""
                                                   << (text->getParent() ? text->getParent()->getName() : "") << "\"";
        }
    }
}

TEST_F(LanguageSwitchTest, TheChoiceOutlivesTheRunAndTheNamesKeepTheirScripts) {
    setLevel(30);
    run(game::SceneLobby::createScene());
    game::LayerLanguageSelect* picker = openPicker(kFromLobby);
    ASSERT_NE(picker, nullptr);
    const int hindi = game::languageListPosition(29);
    choose(picker, 29);

    // A relaunch reads the store from its file.
    engine::SettingsStore::instance().close();
    engine::SettingsStore::instance().open(settings_.path());
    EXPECT_EQ(game::currentLanguage(), 29);
    picker = openPicker(kFromLobby);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->selectionFrame()->getPosition(), picker->languageButton(hindi)->getPosition());
    EXPECT_GT(picker->selectionFrame()->getLocalZOrder(), picker->languageButton(hindi)->getLocalZOrder())
        << "the frame is drawn over the chosen button";
    for (int k = 0; k < game::kLanguageCount; ++k) {
        const auto* name = dynamic_cast<engine::Text*>(picker->languageButton(k)->getChildByName("Text"));
        ASSERT_NE(name, nullptr) << k;
        EXPECT_EQ(name->getFontName(), game::languageFontFor(name->getString(), game::languageAtListPosition(k)))
            << name->getString();
    }
}

}  // namespace
