/*
 * Keeps a table from scene name to factory, which registerGalleryScenes fills and
 * createGalleryScene and galleryScenes read. Until registration has run, lookups give null and the
 * list of names is empty.
 */
#include "game/app/GalleryScenes.h"

#include <map>

#include "engine/core/Scene.h"
#include "game/level/bubbles/BubbleGallery.h"
#include "game/app/HudGallery.h"
#include "game/app/PopupGallery.h"
#include "game/app/TutorialGuideGallery.h"
#include "game/lobby/LobbyGallery.h"

namespace game {

namespace {
// Built on the first call, so the table exists however early a scene is registered.
std::map<std::string, GallerySceneFactory>& registry() {
    static std::map<std::string, GallerySceneFactory> scenes;
    return scenes;
}
}  // namespace

void registerGalleryScene(const std::string& name, GallerySceneFactory factory) {
    // An empty name or factory is dropped silently; a repeated name replaces the earlier factory.
    if (!name.empty() && factory) registry()[name] = std::move(factory);
}

// Each subsystem adds its scenes here, one line each.
void registerGalleryScenes() {
    registerGalleryScene("bubbles", [] { return createBubbleGalleryScene(); });
    registerGalleryScene("guide", createTutorialGuideGalleryScene);
    registerGalleryScene("hud", createHudGalleryScene);
    registerGalleryScene("lobby", createLobbyGalleryScene);
    registerGalleryScene("lives_refill", createLivesRefillGalleryScene);
    registerGalleryScene("settings", createSettingsGalleryScene);
}

engine::Scene* createGalleryScene(const std::string& name) {
    auto it = registry().find(name);
    // The factory runs again on each call; nothing is cached here.
    return it == registry().end() ? nullptr : it->second();
}

std::vector<std::string> galleryScenes() {
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted, not in registration order.
    for (const auto& entry : registry()) names.push_back(entry.first);
    return names;
}

}  // namespace game
