/*
 * Shows the mailbox over the lobby with a chosen number of sample mails. The samples are formatted
 * into the stored string and MailList is told to forget what it holds, both before the lobby and
 * the mailbox are created, so that they see the new list.
 */
#include "dev/gallery/MailboxGallery.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LocalClock.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/mailbox/MailList.h"

namespace game {

namespace {

// Above the lobby's own layers and popups, below the coins that fly to its wallet.
constexpr int kOverLobbyZ = CoinCounter::kCoinZOrder - 1;

}  // namespace

engine::Scene* createMailboxGalleryScene(int mails, int selected) {
    const int now = localClockSeconds();
    // Rank, prize, claimed, days ago.
    const struct {
        // Ages are in whole days and are turned into times counted back from now, so the mails
        // look equally old whenever the scene is opened.
        int rank, prize;
        bool read;
        int days;
    } samples[] = {
        {3, 1500, false, 0}, {1, 5000, false, 2}, {7, 300, true, 5}, {2, 2500, true, 9}, {10, 100, false, 12}};
    std::vector<Mail> list;
    // The table caps the list: 0 gives an empty one, 3 gives the first three samples, and 8 still
    // gives five.
    for (int i = 0; i < mails && i < static_cast<int>(std::size(samples)); ++i)
        list.push_back({samples[i].rank, samples[i].prize, samples[i].read, now - samples[i].days * kClockDaySeconds});
    // The store is written directly, so this replaces the mails it held. forget() comes after the
    // write, so a later read doesn't return the old list.
    engine::SettingsStore::instance().setString(MailList::kStoredKey, MailList::format(list));
    MailList::forget();

    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    engine::Scene* lobby = SceneLobby::createScene();
    LayerMailbox* mailbox = LayerMailbox::create();
    if (!lobby) return nullptr;
    if (!mailbox) return lobby;
    lobby->addChild(mailbox, kOverLobbyZ, LayerMailbox::kNodeName);
    mailbox->select(selected);
    return lobby;
}

}  // namespace game
