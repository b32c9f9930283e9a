#pragma once
// The game's four calls into the Java host application. Each looks the host's static method up
// at every call and does nothing when it is missing. None waits for the host: answers to
// requests arrive later through the native callbacks (HostCallbacks.h).
#include <string_view>

namespace game {

// The host's bridge class and method names. The host application fixes them; the native
// callbacks' class lives in the same package (see jni/GameNatives.cpp).
inline constexpr std::string_view kHostBridgeClass = "org/bubblegame/CJni";
inline constexpr std::string_view kHostValueMethod = "cocosGetValue";
inline constexpr std::string_view kHostMessageMethod = "cocosSendMessage";
inline constexpr std::string_view kHostLogMethod = "logString";
inline constexpr std::string_view kHostEventMethod = "onEventNew";

// Host value ids.
inline constexpr int kHostValueTallScreen = 1;     // 1 = tall screen
inline constexpr int kHostValueDeviceLanguage = 3; // language index 0..29

// The host's answer for value `id`, or -1 when the host has no value method (or it failed).
int hostValue(int id);
// A request to the host by message code (HostMessages.h). Interstitials are dropped below
// level 10 and while the stored "no_ad" is 100.
void sendHostMessage(int code);
void sendAnalyticsEvent(std::string_view name, std::string_view params);
void hostLog(std::string_view text);

}  // namespace game
