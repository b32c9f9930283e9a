#include "game/mailbox/LayerMailbox.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/NotificationNames.h"

namespace game {

int LayerMailbox::unread_ = 0;

int LayerMailbox::unreadCount() { return unread_; }

void LayerMailbox::setUnreadCount(int n) {
    unread_ = n < 0 ? 0 : n;
    engine::NotificationCenter::instance().post(notify::kMailChanged);
}

}  // namespace game
