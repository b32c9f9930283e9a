#pragma once
// The mailbox as the floors below the features know it: the number of unread mails that the
// settings button and the settings panel show (they follow notify::kMailChanged), and the
// sending of a mail (the tournament's prize). The mailbox installs both at launch; until then
// there are no mails and a mail sent goes nowhere.
namespace game {

class UnreadMail {
public:
    struct Hooks {
        int (*count)() = nullptr;
        // type, coins, local-clock time of sending
        void (*send)(int type, int value, int time) = nullptr;
    };

    UnreadMail() = delete;

    static void install(const Hooks& hooks);
    static int count();
    static void send(int type, int value, int time);
};

}  // namespace game
