#pragma once
// The registered features that collect tickets in a level, in one of their ticket orders.
#include <vector>

#include "game/base/FeatureRegistry.h"

namespace game {

using TicketOrder = int FeatureDescriptor::Tickets::*;

// The features with a ticket channel, sorted by `order` (registration order among equals);
// a null order keeps the registration order. The list is worked out once per order and kept
// until a feature is registered again.
const std::vector<const FeatureDescriptor*>& ticketFeatures(TicketOrder order = nullptr);
// The feature listed on a row of the quit warning; null when no feature is.
const FeatureDescriptor* ticketFeatureOfQuitRow(int row);

}  // namespace game
