/*
 * Checks the names and signature of a host call, then hands it to whichever host is current. Both
 * call paths run signatureMatches first, so the bridge passes on a call only when its signature
 * fits the arguments and the return kind. activeHost picks the host afresh for each call, which
 * lets setHost and setJavaVM take effect from the next call on.
 */
#include "engine/services/JavaBridge.h"

#include <mutex>

#include "engine/services/InProcessHost.h"
#include "engine/services/JniHost.h"

namespace engine {

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

std::mutex g_hostMutex;
JavaHost* g_host = nullptr;

JavaHost& activeHost() {
    {
        // Held only while the pointer is read. The call itself runs unlocked, so a host that calls
        // back into the bridge does not block on this non-recursive mutex.
        std::lock_guard lock(g_hostMutex);
        if (g_host) return *g_host;
    }
    if (JniHost::instance().hasVM()) return JniHost::instance();
    return JavaBridge::inProcessHost();
}

}  // namespace

bool JavaBridge::signatureMatches(std::string_view signature, std::span<const JavaArg> args,
                                  bool returnsInt) {
    if (signature.empty() || signature.front() != '(') return false;
    // `at` moves past a type only after it matched, so it never exceeds the signature's length and
    // substr cannot throw. For "(ILjava/lang/String;)V" with an int and a string it goes 1, 2, 20
    // and leaves ")V".
    size_t at = 1;
    for (const JavaArg& arg : args) {
        if (std::holds_alternative<int>(arg)) {
            if (signature.substr(at, 1) != "I") return false;
            at += 1;
        } else {
            if (signature.substr(at, kStringType.size()) != kStringType) return false;
            at += kStringType.size();
        }
    }
    // Comparing the whole rest also rejects surplus parameters: "(II)V" with one int leaves "I)V".
    return signature.substr(at) == (returnsInt ? ")I" : ")V");
}

std::optional<int> JavaBridge::callStaticInt(std::string_view className, std::string_view method,
                                             std::string_view signature,
                                             std::initializer_list<JavaArg> args) {
    // A view of the caller's list, valid only until this call returns.
    const std::span<const JavaArg> argList(args.begin(), args.size());
    if (className.empty() || method.empty() || !signatureMatches(signature, argList, true)) {
        return std::nullopt;
    }
    return activeHost().callInt({className, method, signature, argList});
}

bool JavaBridge::callStaticVoid(std::string_view className, std::string_view method,
                                std::string_view signature, std::initializer_list<JavaArg> args) {
    const std::span<const JavaArg> argList(args.begin(), args.size());
    if (className.empty() || method.empty() || !signatureMatches(signature, argList, false)) {
        return false;
    }
    return activeHost().callVoid({className, method, signature, argList});
}

void JavaBridge::setJavaVM(void* javaVM) { JniHost::instance().setVM(javaVM); }

bool JavaBridge::hasJavaVM() { return JniHost::instance().hasVM(); }

bool JavaBridge::preloadClass(std::string_view className) {
    return !className.empty() && JniHost::instance().preloadClass(className);
}

void JavaBridge::setHost(JavaHost* host) {
    std::lock_guard lock(g_hostMutex);
    g_host = host;
}

InProcessHost& JavaBridge::inProcessHost() {
    static InProcessHost* host = new InProcessHost;  // left alive for calls at exit
    return *host;
}

}  // namespace engine
