#include "engine/services/AudioDevice.h"

namespace engine {

AudioDevice::~AudioDevice() = default;

}  // namespace engine
