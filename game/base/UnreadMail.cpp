/*
 * Keeps one file-local copy of the installed hooks and forwards to it, testing each pointer before
 * the call.
 */
#include "game/base/UnreadMail.h"

namespace game {

namespace {

UnreadMail::Hooks installed;

}  // namespace

void UnreadMail::install(const Hooks& hooks) { installed = hooks; }

int UnreadMail::count() { return installed.count ? installed.count() : 0; }

void UnreadMail::send(int type, int value, int time) {
    if (installed.send) installed.send(type, value, time);
}

}  // namespace game
