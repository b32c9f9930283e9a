#pragma once
// The number of unread mails: the mailbox keeps it, the settings button and the settings
// panel show it and follow its notification (notify::kMailChanged).
namespace game {

class UnreadMail {
public:
    UnreadMail() = delete;

    static int count();
    // Stores the count (never below 0) and posts "mail_changed".
    static void setCount(int n);
};

}  // namespace game
