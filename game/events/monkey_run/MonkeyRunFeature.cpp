/*
 * Registers the monkey run with the feature registry and delivers the ticket packs of both shops
 * that sell them. The descriptor hands out function pointers for the run's end, the reset, the
 * popups and the delivery. A delivery takes a pending purchase, shows the popup, then pays items
 * and coins directly and the tickets through the descriptor of the selling shop.
 */
#include "game/events/monkey_run/MonkeyRunFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(MonkeyRunIcon)

constexpr int kOwnShop = PendingPurchases::kSecondTicketShop;

bool isReopening() { return LayerMonkeyRunEvent::isRestart; }

void openEvent(engine::Node& lobby) { addNewPanel<LayerMonkeyRunEvent>(lobby, 0, layoutName(2399)); }

// One row per product. Product 27, for example, pays 4 wild bubbles, 30000 coins and 150 tickets.
struct TicketPack {
    int product;
    GameItem item;
    int items;
    int coins;
    int tickets;
};
constexpr TicketPack kTicketPacks[] = {
    {26, GameItem::plusFiveBubbles, 3, 20000, 75},
    {27, GameItem::wildBubble, 4, 30000, 150},
    {28, GameItem::wildBubble, 6, 40000, 240},
};

// The first pending ticket pack, with the tickets of the shop that sold it; a pack of no known
// shop pays the first shop's tickets.
void deliverTicketPack(engine::Node& host) {
    // Table order decides which pack goes first when several are pending.
    for (const TicketPack& pack : kTicketPacks) {
        int shop = PendingPurchases::kUnknownShop;
        if (!PendingPurchases::take(pack.product, &shop)) continue;
        // The shop recorded with the purchase decides, so that a pack delivered after a
        // restart still pays the tickets of the shop that sold it.
        if (shop != PendingPurchases::kUnknownShop) LayerMonkeyRunPurchaseComplete::type = shop;
        // With an unknown shop, type keeps the value it had before, and that value picks the payee
        // here.
        const bool ownShop = LayerMonkeyRunPurchaseComplete::type == kOwnShop;
        if (auto* panel = addNewPanel<LayerMonkeyRunPurchaseComplete>(host, 10)) {
            panel->setRewardCounts(pack.items, pack.coins, pack.tickets);
            panel->setRewardItems(pack.item, GameItem::coins, ownShop ? GameItem::item19 : GameItem::item20);
        }
        // Paid outside the panel check, so a popup that can't be created costs the player nothing.
        ItemInventory::addCount(pack.item, pack.items);
        CoinCounter::addCount(pack.coins);
        const FeatureDescriptor* payee =
            FeatureRegistry::ofTicketShop(ownShop ? kOwnShop : PendingPurchases::kFirstTicketShop);
        // The tickets go through the registry, so this code needs no include of the other shop's
        // event.
        if (payee && payee->addShopTickets) payee->addShopTickets(pack.tickets);
        // One pack per call: a second pending pack waits for the next delivery.
        return;
    }
}

}  // namespace

void registerMonkeyRunEvent() {
    FeatureDescriptor d;
    d.name = "monkey run";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::monkeyRun);
    d.end = &LayerMonkeyRunEvent::runEnd;
    d.startLevel = 3000;
    d.cooldownSeconds = 604800;
    d.reset = &LayerMonkeyRunEvent::resetEventProgress;
    d.shouldShow = &LayerMonkeyRunEvent::shouldShow;
    d.icons = {{3191, false, &createNode<MonkeyRunIcon>}};
    // Both arrivals open the same panel; they differ in their condition, the restart flag or
    // shouldShow.
    d.arrivals = {{"monkey run reopening", 10, false, &isReopening, &openEvent},
                  {"monkey run", 200, true, &LayerMonkeyRunEvent::shouldShow, &openEvent}};
    d.products = {{PendingPurchases::kFirstTicketPack, PendingPurchases::kLastTicketPack, 10, &deliverTicketPack}};
    d.ticketShop = kOwnShop;
    d.addShopTickets = &LayerMonkeyRunEvent::changeTickets;
    d.tickets = {.channel = static_cast<int>(EActivitiesType::monkeyRun),
                 .hudEntry = -1,
                 .hudSlot = 1};
    // Puts both statics back to their starting values, so neither a reopening request nor a shop
    // choice outlives the reset.
    d.resetStatics = [] {
        LayerMonkeyRunEvent::isRestart = false;
        LayerMonkeyRunPurchaseComplete::type = 0;
    };
    FeatureRegistry::add(d);
}

}  // namespace game
