#pragma once
// Registers every node type the engine can build from a layout: the widgets, particle systems
// and skeletons. Hosts and test fixtures call it once at start; calling again is harmless.
namespace engine {

void registerAllLayoutTypes();

}  // namespace engine
