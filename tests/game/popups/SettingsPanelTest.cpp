/*
 * Exercises the settings panel and its language picker through taps, posted notifications and
 * stored values. The static LayerSettings::type, set before the panel is created, decides between
 * the lobby form and the level form. The switches write to storage, where 0 means on, and act on
 * the audio engine, whose recorder gives the tests a list of requests to count. The picker opens
 * as a child of the panel; a choice stores the language and sends "lang_changed", which the panel
 * answers with "update_language".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/RecordingAudioDevice.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"
#include "game/popups/LayerLanguageSelect.h"
#include "game/popups/LayerQuitGame.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::LayerSettings;

// Sound effects can be Play requests too, so the file has to match as well. The recorder keeps
// earlier requests, so a second start of the music raises the result from 1 to 2.
int musicPlays() {
    int n = 0;
    for (const engine::AudioRequest& r : engine::AudioEngine::instance().recorder()->requests()) {
        n += r.kind == engine::AudioRequest::Kind::Play && r.file == LayerSettings::kMusicFile ? 1 : 0;
    }
    return n;
}

// Unlike musicPlays, this takes no account of which file was stopped.
int stops() {
    int n = 0;
    for (const engine::AudioRequest& r : engine::AudioEngine::instance().recorder()->requests()) {
        n += r.kind == engine::AudioRequest::Kind::Stop ? 1 : 0;
    }
    return n;
}

class SettingsPanelTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The music exists, so that it plays (a missing file plays nothing).
        ASSERT_TRUE(writable_.write(LayerSettings::kMusicFile, "music"));
        std::vector<std::string> paths = engine::FileUtils::instance().getSearchPaths();
        // Appended to the paths already set, so that files found through those are still found.
        paths.push_back(writable_.path());
        engine::FileUtils::instance().setSearchPaths(paths);
    }
    LayerSettings* openSettings(int type) {
        // The type is a static that outlives the panel, so it is written at each opening; a value
        // left by an earlier test could otherwise choose the wrong form.
        LayerSettings::type = type;
        return open(LayerSettings::create(), LayerSettings::kNodeName);
    }
};

TEST_F(SettingsPanelTest, InTheLobbyTheMailboxShowsItsUnreadCount) {
    LayerSettings* panel = openSettings(0);
    ASSERT_NE(panel, nullptr);
    expectFoundEveryChild();
    EXPECT_FALSE(panel->button(LayerSettings::kQuitTag)->isVisible());
    EXPECT_TRUE(panel->button(LayerSettings::kMailboxTag)->isVisible());
    EXPECT_FALSE(panel->unreadBadge()->isVisible());

    // A double tap on the mailbox opens one mailbox beside the panel.
    doubleTapTag(panel, LayerSettings::kMailboxTag);
    int mailboxes = 0;
    for (engine::Node* child : runningScene()->getChildren()) {
        // Counted by type, since a lookup by name would find the first mailbox and hide a second.
        mailboxes += dynamic_cast<game::LayerMailbox*>(child) ? 1 : 0;
    }
    EXPECT_EQ(mailboxes, 1);
    EXPECT_NE(runningScene()->getChildByName(game::LayerMailbox::kNodeName), nullptr);
    EXPECT_EQ(timesPlayed("kvx_cai_cool"), 0);  // the mailbox button makes no sound

    // The badge follows "mail_changed": four mails arrive unannounced, one is claimed.
    for (int rank : {1, 2, 3, 4}) game::MailList::addMail(rank, 100, now());
    // addMail changes the list without telling the panel, so the badge still shows the old state.
    // claim() brings the update, and 4 - 1 = 3 mails are left unread.
    EXPECT_FALSE(panel->unreadBadge()->isVisible());
    game::MailList::claim(0);
    EXPECT_TRUE(panel->unreadBadge()->isVisible());
    EXPECT_EQ(panel->unreadText()->getString(), "3");

    // In the lobby, quit opens the quit-game dialog beside the panel.
    LayerSettings::type = 0;
    // Quit is hidden in the lobby form, so its handler is called directly instead of tapping the
    // button.
    panel->onButtonTouch(panel->button(LayerSettings::kQuitTag), engine::TouchEventType::Ended);
    EXPECT_NE(runningScene()->getChildByName(game::LayerQuitGame::kNodeName), nullptr);
    EXPECT_FALSE(panel->isClosing());
    expectFoundEveryChild();
}

TEST_F(SettingsPanelTest, EachSwitchShowsItsNameAndItsStateApart) {
    LayerSettings* panel = openSettings(0);
    ASSERT_NE(panel, nullptr);
    step(0.6);  // the opening motion
    for (int tag : {LayerSettings::kSoundTag, LayerSettings::kMusicTag}) {
        const bool sound = tag == LayerSettings::kSoundTag;
        // The tap that ends each pass prepares the next: "on" is checked, the tap switches off,
        // "off" is checked, and the second tap leaves the switch on again before the other one is
        // tested.
        for (const char* state : {"on", "off"}) {
            engine::Widget* button = panel->button(tag);
            ASSERT_NE(button, nullptr);
            const engine::Node* name = button->getChildByName("Text");
            const engine::Node* on = sound ? panel->soundOnSign() : panel->musicOnSign();
            const engine::Node* off = sound ? panel->soundOffSign() : panel->musicOffSign();
            ASSERT_TRUE(name && on && off);
            // Exactly one sign may show; with both visible or both hidden, `shown` below would not
            // tell the state.
            EXPECT_NE(on->isVisible(), off->isVisible()) << tag << " " << state;
            const engine::Node* shown = on->isVisible() ? on : off;
            EXPECT_EQ(shown == off, std::string(state) == "off") << tag;
            const engine::Rect buttonBox = testsupport::worldBox(button);
            // World boxes make nodes with different parents comparable. At least 12 must lie
            // between the name and the visible sign, so that the two do not read as one word.
            EXPECT_GE(testsupport::horizontalGap(testsupport::worldBox(name), testsupport::worldBox(shown)), 12)
                << testsupport::describeBox(name) << " and " << testsupport::describeBox(shown);
            for (const engine::Node* text : {name, shown}) {
                EXPECT_TRUE(testsupport::containsBox(buttonBox, testsupport::worldBox(text), 12))
                    << testsupport::describeBox(text) << " on " << testsupport::describeBox(button);
            }
            tapTag(panel, tag);
        }
    }
}

TEST_F(SettingsPanelTest, EveryButtonWordIsItsRowAgainAfterALanguageChange) {
    LayerSettings* panel = openSettings(0);
    ASSERT_NE(panel, nullptr);
    auto label = [panel](int tag) { return panel->button(tag)->getChildByName("Text"); };
    struct Word {
        engine::Node* node;
        int row;
    };
    // The two on signs share row 602 and the two off signs row 603, so nine nodes cover seven
    // rows.
    const Word words[] = {{label(LayerSettings::kLanguageTag), 601},
                          {label(LayerSettings::kSoundTag), 596},
                          {label(LayerSettings::kMusicTag), 597},
                          {label(LayerSettings::kQuitTag), 599},
                          {label(LayerSettings::kMailboxTag), 598},
                          {panel->soundOnSign(), 602},
                          {panel->musicOnSign(), 602},
                          {panel->soundOffSign(), 603},
                          {panel->musicOffSign(), 603}};
    for (const Word& word : words) {
        auto* text = dynamic_cast<engine::Text*>(word.node);
        ASSERT_NE(text, nullptr) << "row " << word.row;
        // Without this check an empty row would match an empty label, and the comparison after it
        // would prove nothing.
        ASSERT_FALSE(game::localizedString(word.row).empty()) << "row " << word.row;
        EXPECT_EQ(text->getString(), game::localizedString(word.row)) << "row " << word.row;
        // Overwriting the text gives the second loop its meaning: the language itself does not
        // change, so only a refresh on the notification can bring the row back.
        text->setString("stale");
    }
    engine::NotificationCenter::instance().post(game::notify::kLanguageChanged);
    for (const Word& word : words) {
        // static_cast is enough here: the first loop checked each node with dynamic_cast, and a
        // failed ASSERT there would have ended the test.
        EXPECT_EQ(static_cast<engine::Text*>(word.node)->getString(), game::localizedString(word.row))
            << "row " << word.row;
    }
}

TEST_F(SettingsPanelTest, InsideALevelQuitShowsAndTheMailboxHides) {
    LayerSettings* panel = openSettings(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->button(LayerSettings::kQuitTag)->isVisible());
    EXPECT_FALSE(panel->button(LayerSettings::kMailboxTag)->isVisible());
}

TEST_F(SettingsPanelTest, SoundAndMusicSwitchOnAndOff) {
    LayerSettings* panel = openSettings(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->soundOffSign()->isVisible());
    EXPECT_FALSE(panel->musicOffSign()->isVisible());

    tapTag(panel, LayerSettings::kSoundTag);
    // The stored value is 0 for on and 1 for off, so one tap from the starting state writes 1.
    EXPECT_EQ(stored("asound"), 1);
    EXPECT_TRUE(panel->soundOffSign()->isVisible());
    tapTag(panel, LayerSettings::kSoundTag);
    EXPECT_EQ(stored("asound"), 0);
    EXPECT_FALSE(panel->soundOffSign()->isVisible());

    // Music: starting it while it plays does not start a second copy.
    LayerSettings::playMusicIfEnabled();
    LayerSettings::playMusicIfEnabled();
    EXPECT_EQ(musicPlays(), 1);
    // A copy, because musicId may change when the music starts again. The check after switching
    // off has to ask about the playback that was running before.
    const int id = LayerSettings::musicId;
    EXPECT_TRUE(engine::AudioEngine::instance().isPlaying(id));

    tapTag(panel, LayerSettings::kMusicTag);
    EXPECT_EQ(stored("amusic"), 1);
    EXPECT_TRUE(panel->musicOffSign()->isVisible());
    EXPECT_FALSE(engine::AudioEngine::instance().isPlaying(id));
    EXPECT_EQ(stops(), 1);
    LayerSettings::playMusicIfEnabled();  // off: nothing
    EXPECT_EQ(musicPlays(), 1);

    tapTag(panel, LayerSettings::kMusicTag);
    EXPECT_EQ(stored("amusic"), 0);
    EXPECT_FALSE(panel->musicOffSign()->isVisible());
    // Switching on starts the music by itself: the test makes no playMusicIfEnabled call in
    // between, yet the count goes from 1 to 2.
    EXPECT_EQ(musicPlays(), 2);
    EXPECT_TRUE(engine::AudioEngine::instance().isPlaying(LayerSettings::musicId));

    // Any other stored value counts as off and switches on.
    setStored("asound", 7);
    EXPECT_FALSE(LayerSettings::isSoundOn());
    tapTag(panel, LayerSettings::kSoundTag);
    EXPECT_EQ(stored("asound"), 0);
}

TEST_F(SettingsPanelTest, TheCloseAndDoneButtonsCloseOnce) {
    for (int button = 0; button < 2; ++button) {
        SCOPED_TRACE(button);
        LayerSettings* panel = openSettings(0);
        ASSERT_NE(panel, nullptr);
        clearSounds();
        // The close button is first among the tag-0 buttons, the done button second.
        engine::Widget* target = button == 0 ? buttonByTag(panel, 0) : panel->button(LayerSettings::kCloseTag);
        ASSERT_NE(target, nullptr);
        // The second tap reaches a panel that is already closing; the single closing sound shows
        // that it had no effect.
        tap(target);
        tap(target);
        EXPECT_TRUE(panel->isClosing());
        step(0.4);
        EXPECT_EQ(runningScene()->getChildByName(LayerSettings::kNodeName), nullptr);
        EXPECT_EQ(timesPlayed("kvx_cha_search"), 1);
    }
}

TEST_F(SettingsPanelTest, ThePickerStoresTheLanguageAndTheSettingsFollow) {
    LayerSettings* panel = openSettings(0);
    ASSERT_NE(panel, nullptr);
    economytest::NotificationLog log({"lang_changed", "update_language"});
    // Two releases reach the panel: one picker. (A real second tap would land on the picker.)
    engine::Widget* language = panel->button(LayerSettings::kLanguageTag);
    panel->onButtonTouch(language, engine::TouchEventType::Ended);
    panel->onButtonTouch(language, engine::TouchEventType::Ended);
    auto* picker = panel->getChildByName<game::LayerLanguageSelect>("LayerLanguages");
    ASSERT_NE(picker, nullptr);
    int pickers = 0;
    for (engine::Node* child : panel->getChildren()) pickers += dynamic_cast<game::LayerLanguageSelect*>(child) ? 1 : 0;
    EXPECT_EQ(pickers, 1);
    step(0.5);
    expectFoundEveryChild();
    EXPECT_EQ(picker->selectionFrame()->getPosition(), picker->languageButton(0)->getPosition());
    // The number in the flag's file name follows the list position, not the language: language 0
    // at position 0 gives 1, and language 2 at position 1 gives 2.
    EXPECT_EQ(LayerSettings::flagFrameName(), "delegation/hide/menu_bg13_ui_1.png");

    // Tag 3 is the second button of the list: language 2.
    tapTag(picker, 3);
    EXPECT_EQ(game::currentLanguage(), 2);
    EXPECT_EQ(stored("expensive_index"), 2);
    EXPECT_EQ(picker->selectionFrame()->getPosition(), picker->languageButton(1)->getPosition());
    EXPECT_EQ(log.count("lang_changed"), 1);
    EXPECT_EQ(log.count("update_language"), 1);  // relayed by the settings panel
    EXPECT_EQ(LayerSettings::flagFrameName(), "delegation/hide/menu_bg13_ui_2.png");

    // Tag 2 is the list's first button: language 0.
    tapTag(picker, 2);
    EXPECT_EQ(stored("expensive_index"), 0);
    // The log runs on through the test: one entry for language 2 and one for language 0.
    EXPECT_EQ(log.count("update_language"), 2);

    // The picker's own buttons close it; the settings panel stays.
    tapTag(picker, game::LayerLanguageSelect::kDoneTag);
    step(0.4);
    EXPECT_EQ(panel->getChildByName("LayerLanguages"), nullptr);
    EXPECT_FALSE(panel->isClosing());
}

TEST_F(SettingsPanelTest, EveryPickerTagChoosesItsLanguage) {
    // Tag t chooses the language of list position t - 2; tags outside the list choose 0.
    const int expected[] = {0, 2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 21, 13, 17, 22, 26, 20, 24, 25, 27, 14, 16, 12, 18, 11,
                            23, 19, 15, 28, 29};
    // For k = 11 the tag is 13, expected[11] is 21, and languageListPosition(21) has to lead back
    // to 11. Checking both directions shows that the two functions agree for all 30 positions.
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(game::LayerLanguageSelect::languageOfTag(k + 2), expected[k]) << "tag " << k + 2;
        // The list position of that language is the button's position again.
        EXPECT_EQ(game::languageListPosition(expected[k]), k);
    }
    // Tag 32 would be position 30, one past the last, and tag -5 lies before the first.
    EXPECT_EQ(game::LayerLanguageSelect::languageOfTag(32), 0);
    EXPECT_EQ(game::LayerLanguageSelect::languageOfTag(-5), 0);
}

TEST_F(SettingsPanelTest, MovesUpOnTallScreens) {
    game::setTallScreen(1);
    LayerSettings* panel = openSettings(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->root()->getPositionY(), 80);
}

}  // namespace
