#pragma once
// The jigsaw's descriptor: its run, panel, lobby icon and packs.
namespace game {

void registerJigsawEvent();

}  // namespace game
