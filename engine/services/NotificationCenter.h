#pragma once
// Named broadcasts without payload, delivered synchronously in registration order.
//
// A target has at most one observer per name: registering the same (target, name) again is
// ignored and the first callback stays. Observers may add or remove observers (themselves
// included) and destroy nodes while a post runs: one removed during a post is not called
// later in that post, one added during a post is first called by the next post, and the
// callback that is running is kept alive until it returns.
//
// Targets are identities only. A Ref target is addressed through its Ref base (every overload
// taking a Ref converts to it), and it is retained around each of its callbacks so that a
// node releasing itself there survives until the callback returns. The centre never keeps a
// target alive otherwise: a target removes its observers before it is destroyed.
//
// Engine thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void()>;

    static NotificationCenter& instance();

    // True when the observer was added; false for a repeated (target, name) or an empty callback.
    bool addObserver(const void* target, const std::string& name, Callback callback);
    bool addObserver(Ref* target, const std::string& name, Callback callback);

    void removeObserver(const void* target, const std::string& name);
    void removeObserver(const Ref* target, const std::string& name);
    void removeAllObservers(const void* target);
    void removeAllObservers(const Ref* target);

    bool hasObserver(const void* target, const std::string& name) const;
    bool hasObserver(const Ref* target, const std::string& name) const;
    size_t observerCount(const std::string& name) const;

    void post(const std::string& name);

    // Drops every observer (tests start from an empty centre).
    void clear();

private:
    struct Observer {
        const void* target = nullptr;
        Ref* ref = nullptr;  // set when registered through the Ref overload
        Callback callback;
        bool active = true;
    };
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    NotificationCenter() = default;
    bool add(const void* target, Ref* ref, const std::string& name, Callback callback);
    void forget(const void* target);

    std::unordered_map<std::string, ObserverList> byName_;
    // Observers per target, so that removeAllObservers of a node that never observed
    // (most nodes) costs one lookup.
    std::unordered_map<const void*, size_t> countByTarget_;
};

}  // namespace engine
