/*
 * Checks that the sorted ticket feature lists follow the registry when a feature is registered
 * again under the same name. One feature is moved to the end, then taken off tickets, then
 * restored, and the lists are compared by name after each change. The steps build on one another
 * through the shared registry, so their order matters.
 */
#include "game/base/TicketFeatures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/FeatureList.h"

namespace {

using game::FeatureDescriptor;
using game::FeatureRegistry;
using game::ticketFeatures;

std::vector<std::string> namesOf(const std::vector<const FeatureDescriptor*>& features) {
    std::vector<std::string> names;
    for (const FeatureDescriptor* f : features) names.emplace_back(f->name);
    return names;
}

// The lists are kept between calls: a feature registered again (a relaunch, a test) must show
// in every order at once, and its old place must not linger.
TEST(TicketFeaturesTest, KeptListsFollowAFeatureRegisteredAgain) {
    game::registerFeatures();
    const std::vector<std::string> byBubbles = namesOf(ticketFeatures(&FeatureDescriptor::Tickets::bubbleOrder));
    const std::vector<std::string> byHud = namesOf(ticketFeatures(&FeatureDescriptor::Tickets::hudSlot));
    // With fewer than two features, moving the first to the end would change nothing.
    ASSERT_GE(byBubbles.size(), 2u);

    // Copied by value, since registering the name again may replace the registry's own entry.
    const FeatureDescriptor original = *FeatureRegistry::named(byBubbles.front());
    FeatureDescriptor moved = original;
    moved.tickets.bubbleOrder = 1000;
    FeatureRegistry::add(moved);
    std::vector<std::string> expected(byBubbles.begin() + 1, byBubbles.end());
    expected.push_back(byBubbles.front());
    EXPECT_EQ(namesOf(ticketFeatures(&FeatureDescriptor::Tickets::bubbleOrder)), expected);
    EXPECT_EQ(namesOf(ticketFeatures(&FeatureDescriptor::Tickets::hudSlot)), byHud);

    FeatureDescriptor silent = original;
    // A channel of -1 takes the feature out of the ticket lists altogether.
    silent.tickets.channel = -1;
    FeatureRegistry::add(silent);
    expected.pop_back();
    EXPECT_EQ(namesOf(ticketFeatures(&FeatureDescriptor::Tickets::bubbleOrder)), expected);
    EXPECT_EQ(ticketFeatures().size(), byBubbles.size() - 1);

    // Puts the registry back for later tests in the same process.
    FeatureRegistry::add(original);
    EXPECT_EQ(namesOf(ticketFeatures(&FeatureDescriptor::Tickets::bubbleOrder)), byBubbles);
    EXPECT_EQ(namesOf(ticketFeatures(&FeatureDescriptor::Tickets::hudSlot)), byHud);
}

}  // namespace
