#pragma once
// The panels that lower floors open through the panel directory, each made by the feature or
// scene that defines it. The launch registers them (before the first scene), and so do the
// tests that build screens; registering again changes nothing.
namespace game {

void registerPanels();

}  // namespace game
