/*
 * Registers the mailbox as a lobby panel and hands the unread count and mail sending to UnreadMail
 * as plain function pointers.
 */
#include "game/mailbox/MailboxFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/base/UnreadMail.h"
#include "game/mailbox/MailList.h"

namespace game {

void registerMailbox() {
    FeatureDescriptor d;
    d.name = "mailbox";
    d.kind = FeatureKind::lobbyPanel;
    d.resetStatics = &MailList::forget;
    FeatureRegistry::add(d);
    UnreadMail::install({&MailList::unreadCount, &MailList::addMail});
}

}  // namespace game
