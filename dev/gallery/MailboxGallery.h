#pragma once
namespace engine {
class Scene;
}

namespace game {

// The mailbox popup over the lobby holding `mails` mails (0: the empty list; otherwise a mix
// of unread and claimed tournament prizes of different ages), the first one selected.
engine::Scene* createMailboxGalleryScene(int mails);

}  // namespace game
