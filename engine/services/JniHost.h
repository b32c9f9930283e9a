#pragma once
// The JVM as a host: static method calls through JNI. jni.h stays out of this header so that the
// rest of the engine builds where no JDK is installed; without JNI support the host has no VM
// and every call fails.
#include <string_view>

#include "engine/services/JavaBridge.h"

namespace engine {

class JniHost : public JavaHost {
public:
    static JniHost& instance();

    // Keeps the JavaVM* of JNI_OnLoad. Classes cached for an earlier VM are forgotten.
    void setVM(void* javaVM);
    bool hasVM() const;
    // See JavaBridge::preloadClass.
    bool preloadClass(std::string_view className);

    std::optional<int> callInt(const JavaCall& call) override;
    bool callVoid(const JavaCall& call) override;

private:
    JniHost() = default;
};

}  // namespace engine
