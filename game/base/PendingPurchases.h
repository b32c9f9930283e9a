#pragma once
// Bought products that are not delivered yet, kept in the settings store so that they survive
// a restart. The host reports a purchase on a thread of its own and it is counted there with
// one atomic increment before the report returns; the engine thread's one-second delivery
// takes it with one atomic decrement, so a report arriving while the engine delivers is never
// lost or counted twice. A damaged negative counter holds no purchase: delivery leaves it
// alone, and the next report sets it to 0 before its increment (reports are serialised among
// themselves for that).
//
// Counters: "item_bought" + product id. The ticket packs (products 26..28) are sold by two
// shops that pay different tickets, and the host reports only the product; the shop notes
// itself just before it sends the purchase request, and a report of a ticket pack is counted
// under that shop ("item_bought" + id + "_shop" + shop), so it still pays the right tickets
// when it is delivered after a restart. A pack recorded before any shop noted itself counts
// under the plain key and is delivered to whichever shop the delivery finds current.
#include <string>

namespace game {

class PendingPurchases {
public:
    static constexpr const char* kKeyPrefix = "item_bought";
    static constexpr const char* kTicketShopKey = "ticket_pack_shop";
    static constexpr int kUnknownShop = -1;
    // The two ticket-pack shops (the values the ticket-pack popup's type uses); each feature
    // that sells ticket packs names its shop in its descriptor.
    static constexpr int kFirstTicketShop = 0;
    static constexpr int kSecondTicketShop = 1;
    static constexpr int kFirstTicketPack = 26;
    static constexpr int kLastTicketPack = 28;

    static std::string key(int productId);
    static std::string key(int productId, int shop);
    static bool isTicketPack(int productId);

    // Engine thread: the ticket-pack shop about to send a purchase request. Other values
    // than the two shops are ignored.
    static void noteTicketPackShop(int shop);
    static int notedTicketPackShop();

    // Any thread: one more purchase of the product (the host's report).
    static void record(int productId);

    // Pending purchases of the product, every shop counted; 0 for none (a damaged negative
    // counter counts as none).
    static int count(int productId);
    static bool has(int productId);
    // Takes one pending purchase; false when there was none. For a ticket pack, `shop` (when
    // given) receives the shop it was sold by, or kUnknownShop.
    static bool take(int productId, int* shop = nullptr);
};

}  // namespace game
