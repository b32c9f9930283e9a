#pragma once
// The mailbox. For now only its least form: the number of unread mails that the settings
// button and the settings panel show, and the notification they follow; the lobby builds the
// mailbox itself (its stored list and panel).
#include "engine/core/Scene.h"

namespace game {

class LayerMailbox : public engine::Layer {
public:
    // The node name the settings panel adds it under.
    static constexpr const char* kNodeName = "LayerInbox";

    static int unreadCount();
    // Stores the count (never below 0) and posts "mail_changed".
    static void setUnreadCount(int n);

    ENGINE_CREATE_FUNC(LayerMailbox)
    const char* typeName() const override { return "LayerMailbox"; }

private:
    static int unread_;
};

}  // namespace game
