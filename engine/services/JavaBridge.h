#pragma once
// Calls into static methods of the Java host application. Under a JVM (after setJavaVM) the
// calls go through JNI; otherwise an in-process host answers them, so the library runs on the
// desktop and in tests without Java. A call never throws and never waits for the host to act:
// a missing class or method, a Java exception or a signature we cannot pass simply yields no
// answer.
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace engine {

class InProcessHost;

// An argument of a host call: an int ("I") or a string passed as java.lang.String.
using JavaArg = std::variant<int, std::string_view>;

// One call as it reaches a host. `signature` is a JNI method signature such as "(I)I" and has
// already been checked against `args` and the kind of call.
struct JavaCall {
    std::string_view className;  // slash-separated, e.g. "org/example/Bridge"
    std::string_view method;
    std::string_view signature;
    std::span<const JavaArg> args;
};

// Whatever answers host calls: the JVM, the in-process host, or a test's own.
class JavaHost {
public:
    virtual ~JavaHost() = default;
    // Empty when the host has no such method or gave no answer.
    virtual std::optional<int> callInt(const JavaCall& call) = 0;
    // False when the host has no such method or the call failed.
    virtual bool callVoid(const JavaCall& call) = 0;
};

class JavaBridge {
public:
    // A static method returning int. Empty when the method was not found, the signature does
    // not return int or does not match the arguments, or the Java side threw.
    static std::optional<int> callStaticInt(std::string_view className, std::string_view method,
                                            std::string_view signature,
                                            std::initializer_list<JavaArg> args = {});
    // A static method returning void. False under the same conditions.
    static bool callStaticVoid(std::string_view className, std::string_view method,
                               std::string_view signature,
                               std::initializer_list<JavaArg> args = {});

    // The JavaVM* handed to JNI_OnLoad. From then on calls go to the JVM (unless a host was set
    // with setHost). Null returns to the in-process host. Without JNI support in this build the
    // VM is ignored.
    static void setJavaVM(void* javaVM);
    static bool hasJavaVM();
    // Looks a class up and keeps it for calls from any thread. Call it from JNI_OnLoad's thread:
    // threads the library attaches itself only see the system class loader, which on Android
    // does not know the application's classes. False when the class is missing or no VM is set.
    static bool preloadClass(std::string_view className);

    // Replaces whatever answers calls (for tests); null restores the JVM or the in-process host.
    // The host must outlive its use.
    static void setHost(JavaHost* host);
    // The in-process host that answers when there is neither a JVM nor a host set.
    static InProcessHost& inProcessHost();

    // Whether `signature` is one the bridge can pass: arguments of int and java.lang.String
    // matching `args` in order, and a return type 'I' (returnsInt) or 'V'.
    static bool signatureMatches(std::string_view signature, std::span<const JavaArg> args,
                                 bool returnsInt);
};

}  // namespace engine
