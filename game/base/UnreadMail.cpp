#include "game/base/UnreadMail.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/NotificationNames.h"

namespace game {

namespace {

int unread = 0;

}  // namespace

int UnreadMail::count() { return unread; }

void UnreadMail::setCount(int n) {
    unread = n < 0 ? 0 : n;
    engine::NotificationCenter::instance().post(notify::kMailChanged);
}

}  // namespace game
