#pragma once
// The mailbox. For now only its least form: the number of unread mails that the settings
// button and the settings panel show (UnreadMail), and the notification they follow; the
// lobby builds the mailbox itself (its stored list and panel).
#include "engine/core/Scene.h"
#include "game/base/UnreadMail.h"
#include "game/ui/PanelDirectory.h"

namespace game {

class LayerMailbox : public engine::Layer {
public:
    // The node name the settings panel adds it under.
    static constexpr const char* kNodeName = kMailboxNodeName;

    static int unreadCount() { return UnreadMail::count(); }
    // Stores the count (never below 0) and posts "mail_changed".
    static void setUnreadCount(int n) { UnreadMail::setCount(n); }

    ENGINE_CREATE_FUNC(LayerMailbox)
    const char* typeName() const override { return "LayerMailbox"; }
};

}  // namespace game
