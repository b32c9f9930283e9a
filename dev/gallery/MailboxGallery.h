#pragma once
namespace engine {
class Scene;
}

namespace game {

// The mailbox popup over the lobby holding `mails` mails (0: the empty list; otherwise a mix
// of unread and claimed tournament prizes of different ages), mail `selected` selected (the
// third mail is a claimed one).
engine::Scene* createMailboxGalleryScene(int mails, int selected = 0);

}  // namespace game
