#pragma once
namespace game {

// The mailbox: its descriptor, and the unread count and mail sending that the floors below
// reach through UnreadMail.
void registerMailbox();

}  // namespace game
