// Native side of org.bubblegame.probe.BridgeProbe: host calls through the engine's bridge from a
// thread the JVM has never seen. The smoke test checks the results and what CJni received.
#include <jni.h>

#include <climits>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/services/JavaBridge.h"

namespace {

using engine::JavaBridge;

constexpr std::string_view kBridgeClass = "org/bubblegame/CJni";
constexpr std::string_view kProbeClass = "org/bubblegame/probe/BridgeProbe";
constexpr int kNoAnswer = INT_MIN;

int answer(std::optional<int> result) { return result.value_or(kNoAnswer); }

std::vector<int> runCalls() {
    return {
        // The class cached at load time, from a thread on the system class loader.
        answer(JavaBridge::callStaticInt(kBridgeClass, "cocosGetValue", "(I)I", {7})),
        answer(JavaBridge::callStaticInt(kBridgeClass, "noSuchMethod", "(I)I", {7})),
        answer(JavaBridge::callStaticInt("org/bubblegame/NoSuchClass", "get", "(I)I", {7})),
        answer(JavaBridge::callStaticInt(kProbeClass, "fails", "(I)I", {1})),
        // A class nobody preloaded: found through the application's class loader.
        answer(JavaBridge::callStaticInt(kProbeClass, "twice", "(I)I", {21})),
        // UTF-8 beyond modified UTF-8: a two-byte letter, a four-byte emoji, a stray byte.
        JavaBridge::callStaticVoid(kBridgeClass, "logString", "(Ljava/lang/String;)V",
                                   {"caf\xc3\xa9 \xf0\x9f\x98\x80 \xff"}) ? 1 : 0,
        JavaBridge::callStaticVoid(kBridgeClass, "onEventNew",
                                   "(Ljava/lang/String;Ljava/lang/String;)V",
                                   {"a_probe", "007@1"}) ? 1 : 0,
        // No overload of logString takes an int.
        JavaBridge::callStaticVoid(kBridgeClass, "logString", "(I)V", {5}) ? 1 : 0,
    };
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    JavaBridge::setJavaVM(vm);
    JavaBridge::preloadClass(kBridgeClass);
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray JNICALL Java_org_bubblegame_probe_BridgeProbe_callsFromNativeThread(JNIEnv* env,
                                                                                      jclass) {
    std::vector<int> results;
    std::thread worker([&results] { results = runCalls(); });
    worker.join();
    jintArray out = env->NewIntArray(static_cast<jsize>(results.size()));
    if (out) env->SetIntArrayRegion(out, 0, static_cast<jsize>(results.size()), results.data());
    return out;
}

}  // extern "C"
