/*
 * Default hooks do nothing, so a backend overrides only those it needs.
 */
#include "engine/services/AudioDevice.h"

namespace engine {

AudioDevice::~AudioDevice() = default;

void AudioDevice::advance(double) {}

void AudioDevice::takeFinished(std::vector<int>&) {}

}  // namespace engine
