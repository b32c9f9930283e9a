#pragma once
// The mails that grant coins (the tournament sends one per finished run with the rank and the
// prize), kept in arrival order in memory and in the stored list "inbox_mails": type, value,
// read (0 or 1) and sending time of each mail, joined by "*", "" for none. The list is read
// once per run, on first use, and every change is stored at once.
//
// Reading keeps each complete group of four values (a last, incomplete group is ignored), reads
// a malformed number as 0 and any non-zero read value as read, keeps at most kMaxMails mails,
// and drops a read mail older than kReadMailLifetime; an unread mail stays however old, since
// it still owes its coins.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct Mail {
    int type = 0;
    int value = 0;
    bool read = false;
    int time = 0;

    bool operator==(const Mail&) const = default;
};

class MailList {
public:
    static constexpr const char* kStoredKey = "inbox_mails";
    // A read mail of this age (seconds) still stays; one a second older is dropped at loading.
    static constexpr int64_t kReadMailLifetime = 2678399;
    // More mails than runs a player finishes in a lifetime of the list; the store keeps no more.
    static constexpr size_t kMaxMails = 64;

    MailList() = delete;

    // The mails of a stored text, as loading reads them at local-clock time `now`.
    static std::vector<Mail> parse(const std::string& stored, int64_t now);
    static std::string format(const std::vector<Mail>& mails);

    static const std::vector<Mail>& mails();
    static int unreadCount();
    // The mail at `index`; an all-zero mail for an index out of range.
    static Mail mailAt(int index);

    // Appends an unread mail and stores the list; posts nothing. A full list first makes room
    // by forgetting its oldest read mail; with every mail unread the new coins join the newest
    // mail instead, so none are lost.
    static void addMail(int type, int value, int time);
    // Removes the first mail equal to mail number `index`, stores the list and posts
    // "mail_changed"; an index out of range changes nothing.
    static void removeMail(int index);
    // Marks the unread mail at `index` read and credits its coins to the wallet in one store
    // transaction, then posts "mail_changed". Answers the coins credited: 0, changing nothing,
    // for an index out of range or a mail already read.
    static int claim(int index);

    // Back to "not read yet": the next use loads the store again.
    static void forget();

private:
    static void load();
    static void save();
};

}  // namespace game
