/*
 * Holds the mails in one file-wide vector and mirrors it to the settings store as a single
 * "*"-joined text. Public calls that need the list go through load(), which parses the stored text
 * on first use, and each change ends in save(), which writes the whole list again. Rows and popups
 * address mails by position, so a removal shifts the index of the mails behind it. Claiming and
 * removing announce themselves through the notification center only after the list has been
 * changed and saved.
 */
#include "game/mailbox/MailList.h"

#include "engine/core/EngineLog.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"

namespace game {

namespace {

constexpr size_t kFieldsPerMail = 4;

std::vector<Mail> list;
bool loaded = false;

bool validIndex(int index) { return index >= 0 && static_cast<size_t>(index) < list.size(); }

}  // namespace

// The cap counts the mails kept, so expired ones that are skipped take no place from later ones.
// The age is taken in 64 bits: a read mail 2678399 seconds old stays, one of 2678400 goes.
std::vector<Mail> MailList::parse(const std::string& stored, int64_t now) {
    std::vector<Mail> mails;
    if (stored.empty()) return mails;
    const std::vector<std::string> fields = splitString(stored, kListSeparator, false);
    for (size_t i = 0; i + kFieldsPerMail <= fields.size() && mails.size() < kMaxMails; i += kFieldsPerMail) {
        // A damaged negative value grants nothing rather than taking coins.
        const int value = leadingInt(fields[i + 1]);
        Mail mail{leadingInt(fields[i]), value < 0 ? 0 : value, leadingInt(fields[i + 2]) != 0,
                  leadingInt(fields[i + 3])};
        if (mail.read && now - mail.time > kReadMailLifetime) continue;
        mails.push_back(mail);
    }
    return mails;
}

// The separator goes before each mail but the first, so the text never ends in one. An unread mail
// of type 1, value 200 and time 50 becomes "1*200*0*50", four fields in the order parse() reads
// them.
std::string MailList::format(const std::vector<Mail>& mails) {
    std::string text;
    for (const Mail& mail : mails) {
        if (!text.empty()) text += kListSeparator;
        text += std::to_string(mail.type) + kListSeparator + std::to_string(mail.value) + kListSeparator +
                (mail.read ? "1" : "0") + kListSeparator + std::to_string(mail.time);
    }
    return text;
}

void MailList::load() {
    if (loaded) return;
    // Read mails dropped while parsing stay in the stored text until the next save() writes the
    // list without them.
    loaded = true;
    list = parse(engine::SettingsStore::instance().getString(kStoredKey, ""), localClockSeconds());
}

void MailList::save() {
    if (!engine::SettingsStore::instance().setString(kStoredKey, format(list)))
        engine::EngineLog::instance().write("mails kept in memory only: the store could not keep them");
}

const std::vector<Mail>& MailList::mails() {
    load();
    return list;
}

int MailList::unreadCount() {
    load();
    int unread = 0;
    for (const Mail& mail : list) unread += mail.read ? 0 : 1;
    return unread;
}

Mail MailList::mailAt(int index) {
    load();
    return validIndex(index) ? list[static_cast<size_t>(index)] : Mail{};
}

void MailList::addMail(int type, int value, int time) {
    load();
    if (list.size() >= kMaxMails) {
        // The list is in arrival order, so the first read mail found is the oldest. It can go
        // because its coins were already credited.
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (!it->read) continue;
            list.erase(it);
            break;
        }
    }
    if (list.size() >= kMaxMails) {
        // Only the value survives here: the type and time of the new mail are dropped, and the
        // newest mail keeps its own.
        list.back().value = saturatedSum(list.back().value, value < 0 ? 0 : value);
    } else {
        list.push_back(Mail{type, value < 0 ? 0 : value, false, time});
    }
    save();
}

void MailList::removeMail(int index) {
    load();
    if (!validIndex(index)) return;
    const Mail target = list[static_cast<size_t>(index)];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it != target) continue;
        list.erase(it);
        break;
    }
    save();
    engine::NotificationCenter::instance().post(notify::kMailChanged);
}

int MailList::claim(int index) {
    load();
    if (!validIndex(index) || list[static_cast<size_t>(index)].read) return 0;
    Mail& mail = list[static_cast<size_t>(index)];
    // A mail worth 0 is still marked read, saved and announced, although the answer is 0 as for a
    // refused claim.
    const int coins = mail.value > 0 ? mail.value : 0;
    {
        // The mark and the coins are kept together: a claim is either not made or paid once.
        engine::SettingsStore::Batch batch;
        mail.read = true;
        save();
        if (coins > 0) CoinCounter::addCount(coins);
        if (!batch.commit())
            engine::EngineLog::instance().write("mail claimed in memory only: the store could not keep it");
    }
    // Posted after the batch's scope has closed, so observers run outside the store transaction.
    engine::NotificationCenter::instance().post(notify::kMailChanged);
    return coins;
}

void MailList::forget() {
    list.clear();
    loaded = false;
}

}  // namespace game
