/*
 * Forwards game calls to static Java methods of one host class, each with the JNI signature its
 * arguments must match. Message codes that hostMessageAllowed refuses are dropped without telling
 * the caller.
 */
#include "game/base/HostBridge.h"

#include "engine/services/JavaBridge.h"
#include "game/base/HostMessages.h"

namespace game {

using engine::JavaBridge;

int hostValue(int id) {
    // A call that yields no value reads the same as a host answer of -1.
    return JavaBridge::callStaticInt(kHostBridgeClass, kHostValueMethod, "(I)I", {id}).value_or(-1);
}

void sendHostMessage(int code) {
    if (!hostMessageAllowed(code)) return;
    JavaBridge::callStaticVoid(kHostBridgeClass, kHostMessageMethod, "(I)V", {code});
}

void sendAnalyticsEvent(std::string_view name, std::string_view params) {
    JavaBridge::callStaticVoid(kHostBridgeClass, kHostEventMethod,
                               "(Ljava/lang/String;Ljava/lang/String;)V", {name, params});
}

void hostLog(std::string_view text) {
    JavaBridge::callStaticVoid(kHostBridgeClass, kHostLogMethod, "(Ljava/lang/String;)V", {text});
}

}  // namespace game
