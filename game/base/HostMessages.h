#pragma once
// Message codes the game sends to the Java host (sendHostMessage), and the rule that drops
// interstitial requests on early levels and for players who bought ad removal.
namespace game {

inline constexpr int kMessageInterstitial = 3;
inline constexpr int kMessageRewardedVideo = 8;
inline constexpr int kMessageRateApp = 30;
// A purchase request is this plus the product id (1..46).
inline constexpr int kMessagePurchaseBase = 50;
inline constexpr int kMessageLevelStarted = 201;

inline constexpr int kFirstPurchaseProduct = 1;
inline constexpr int kLastPurchaseProduct = 46;
// The message that asks the host to sell product `productId`.
constexpr int purchaseMessage(int productId) { return kMessagePurchaseBase + productId; }

// Interstitials start at this level...
inline constexpr int kFirstInterstitialLevel = 10;
// ...and never while the host has stored this value under "no_ad" (the library never writes it).
inline constexpr const char* kNoAdKey = "no_ad";
inline constexpr int kNoAdValue = 100;

// Whether a message may reach the host now: an interstitial below level 10 or with "no_ad"
// = 100 is dropped; every other code passes.
bool hostMessageAllowed(int code);

}  // namespace game
