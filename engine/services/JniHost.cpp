#include "engine/services/JniHost.h"

#if defined(ENGINE_HAVE_JNI)

#include <jni.h>

#include <atomic>
#include <climits>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/JavaString.h"

namespace engine {

namespace {

// A thread the bridge attached to the VM is detached again when it ends; the JVM otherwise
// keeps a dead thread's Java peer and may refuse to shut down.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// Global references: classes stay usable from every thread and across native calls.
struct State {
    std::atomic<JavaVM*> vm{nullptr};
    std::mutex mutex;
    std::map<std::string, jclass, std::less<>> classes;
    // The loader of the first preloaded class, for classes looked up later on threads whose
    // FindClass only sees the system class loader.
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};

State& state() {
    static State* s = new State;  // left alive: host calls may come from static destructors
    return *s;
}

JNIEnv* currentEnv(JavaVM* vm) {
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("engine-native"), nullptr};
#if defined(__ANDROID__)
    const jint attached = vm->AttachCurrentThread(&env, &args);
#else
    const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args);
#endif
    if (attached != JNI_OK) return nullptr;
    t_attachment.vm = vm;
    return env;
}

// True (and the exception gone) when the last JNI call left one pending.
bool clearException(JNIEnv* env, bool describe = false) {
    if (!env->ExceptionCheck()) return false;
    if (describe) env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string chars = utf8ToUtf16(text);
    if (chars.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    jstring result = env->NewString(reinterpret_cast<const jchar*>(chars.data()),
                                    static_cast<jsize>(chars.size()));
    if (!result) clearException(env);
    return result;
}

jclass loadThroughAppLoader(JNIEnv* env, const std::string& className) {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard lock(state().mutex);
        loader = state().loader;
        loadClass = state().loadClass;
    }
    if (!loader || !loadClass) return nullptr;
    std::string dotted = className;
    for (char& c : dotted) {
        if (c == '/') c = '.';
    }
    jstring name = newJavaString(env, dotted);
    if (!name) return nullptr;
    auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    env->DeleteLocalRef(name);
    if (clearException(env)) return nullptr;
    return found;
}

void rememberLoader(JNIEnv* env, jclass cls) {
    {
        std::lock_guard lock(state().mutex);
        if (state().loader) return;
    }
    jclass classClass = env->FindClass("java/lang/Class");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (!classClass || !loaderClass) {
        clearException(env);
        return;
    }
    jmethodID getLoader =
        env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass =
        env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (!getLoader || !loadClass) {
        clearException(env);
        return;
    }
    jobject loader = env->CallObjectMethod(cls, getLoader);
    if (clearException(env) || !loader) return;  // null: a bootstrap class, nothing to add
    jobject global = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(loaderClass);
    if (!global) return;
    std::lock_guard lock(state().mutex);
    if (state().loader) {
        env->DeleteGlobalRef(global);
        return;
    }
    state().loader = global;
    state().loadClass = loadClass;
}

// The class as a global reference, from the cache or looked up and cached. The lock is not held
// while Java runs: loading a class may run its static initialiser, which may call back.
jclass findClass(JNIEnv* env, std::string_view className) {
    {
        std::lock_guard lock(state().mutex);
        auto cached = state().classes.find(className);
        if (cached != state().classes.end()) return cached->second;
    }
    const std::string name(className);
    jclass local = env->FindClass(name.c_str());
    if (!local) {
        clearException(env);
        local = loadThroughAppLoader(env, name);
    }
    if (!local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) return nullptr;
    std::lock_guard lock(state().mutex);
    auto [entry, inserted] = state().classes.emplace(name, global);
    if (!inserted) env->DeleteGlobalRef(global);  // another thread cached it first
    return entry->second;
}

std::optional<int> invokeInFrame(JNIEnv* env, const JavaCall& call, bool returnsInt) {
    jclass cls = findClass(env, call.className);
    if (!cls) return std::nullopt;
    const std::string method(call.method);
    const std::string signature(call.signature);
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        clearException(env);
        return std::nullopt;
    }
    std::vector<jvalue> values(call.args.size());
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (const int* number = std::get_if<int>(&call.args[i])) {
            values[i].i = *number;
        } else {
            jstring text = newJavaString(env, std::get<std::string_view>(call.args[i]));
            if (!text) return std::nullopt;
            values[i].l = text;
        }
    }
    if (returnsInt) {
        const jint result = env->CallStaticIntMethodA(cls, id, values.data());
        if (clearException(env, true)) return std::nullopt;
        return result;
    }
    env->CallStaticVoidMethodA(cls, id, values.data());
    if (clearException(env, true)) return std::nullopt;
    return 0;
}

std::optional<int> invoke(const JavaCall& call, bool returnsInt) {
    JavaVM* vm = state().vm.load();
    if (!vm) return std::nullopt;
    JNIEnv* env = currentEnv(vm);
    // An exception the caller left pending is not ours to swallow, and no JNI call is allowed
    // while it is pending.
    if (!env || env->ExceptionCheck()) return std::nullopt;
    // The frame frees the strings and any class looked up, also on a thread we attached, where
    // no Java frame would ever free them.
    if (env->PushLocalFrame(static_cast<jint>(call.args.size()) + 8) != JNI_OK) {
        clearException(env);
        return std::nullopt;
    }
    std::optional<int> result = invokeInFrame(env, call, returnsInt);
    env->PopLocalFrame(nullptr);
    return result;
}

}  // namespace

JniHost& JniHost::instance() {
    static JniHost* host = new JniHost;
    return *host;
}

void JniHost::setVM(void* javaVM) {
    auto* vm = static_cast<JavaVM*>(javaVM);
    JavaVM* previous = state().vm.exchange(vm);
    if (previous == vm) return;
    std::map<std::string, jclass, std::less<>> classes;
    jobject loader = nullptr;
    {
        std::lock_guard lock(state().mutex);
        classes.swap(state().classes);
        loader = state().loader;
        state().loader = nullptr;
        state().loadClass = nullptr;
    }
    JNIEnv* env = nullptr;
    if (previous && previous->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
        for (auto& entry : classes) env->DeleteGlobalRef(entry.second);
        if (loader) env->DeleteGlobalRef(loader);
    }
}

bool JniHost::hasVM() const { return state().vm.load() != nullptr; }

bool JniHost::preloadClass(std::string_view className) {
    JavaVM* vm = state().vm.load();
    if (!vm) return false;
    JNIEnv* env = currentEnv(vm);
    if (!env || env->ExceptionCheck()) return false;
    if (env->PushLocalFrame(8) != JNI_OK) {
        clearException(env);
        return false;
    }
    jclass cls = findClass(env, className);
    if (cls) rememberLoader(env, cls);
    env->PopLocalFrame(nullptr);
    return cls != nullptr;
}

std::optional<int> JniHost::callInt(const JavaCall& call) { return invoke(call, true); }

bool JniHost::callVoid(const JavaCall& call) { return invoke(call, false).has_value(); }

}  // namespace engine

#else  // no JNI in this build: there is never a VM to call

namespace engine {

JniHost& JniHost::instance() {
    static JniHost* host = new JniHost;
    return *host;
}

void JniHost::setVM(void*) {}
bool JniHost::hasVM() const { return false; }
bool JniHost::preloadClass(std::string_view) { return false; }
std::optional<int> JniHost::callInt(const JavaCall&) { return std::nullopt; }
bool JniHost::callVoid(const JavaCall&) { return false; }

}  // namespace engine

#endif
