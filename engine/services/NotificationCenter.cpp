/*
 * Keeps observers in one list per name and calls them from post. A second map counts the names
 * each target is registered under, and every path that adds or removes an observer must update
 * both maps together. Observers are shared so that a running post can hold them after they leave
 * their list, and their active flag tells that post to skip them. The Ref overloads only convert
 * the pointer and share the code of the untyped ones.
 */
#include "engine/services/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter centre;
    return centre;
}

bool NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
    return add(target, nullptr, name, std::move(callback));
}

bool NotificationCenter::addObserver(Ref* target, const std::string& name, Callback callback) {
    return add(static_cast<const void*>(target), target, name, std::move(callback));
}

bool NotificationCenter::add(const void* target, Ref* ref, const std::string& name, Callback callback) {
    // Refused before byName_[name] can create a list, so a rejected call leaves no empty list
    // behind.
    if (!callback) return false;
    ObserverList& list = byName_[name];
    for (const auto& observer : list) {
        // A list that already holds this target is not empty, so this return keeps that rule too.
        if (observer->target == target) return false;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->ref = ref;
    observer->callback = std::move(callback);
    list.push_back(std::move(observer));
    ++countByTarget_[target];
    return true;
}

void NotificationCenter::forget(const void* target) {
    auto it = countByTarget_.find(target);
    if (it == countByTarget_.end()) return;
    // The entry goes at zero, so being present in the map means having at least one observer. A
    // target under two names counts 2, then 1, then is gone.
    if (--it->second == 0) countByTarget_.erase(it);
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    ObserverList& list = it->second;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if ((*entry)->target != target) continue;
        // A post in progress holds its own reference; the flag keeps it from calling this one.
        (*entry)->active = false;
        list.erase(entry);
        forget(target);
        // The erase invalidated `entry`, so the loop must stop here; add allows no second match
        // anyway.
        break;
    }
    if (list.empty()) byName_.erase(it);
}

void NotificationCenter::removeObserver(const Ref* target, const std::string& name) {
    removeObserver(static_cast<const void*>(target), name);
}

void NotificationCenter::removeAllObservers(const void* target) {
    if (countByTarget_.find(target) == countByTarget_.end()) return;
    for (auto it = byName_.begin(); it != byName_.end();) {
        ObserverList& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [target](const std::shared_ptr<Observer>& observer) {
                                      if (observer->target != target) return false;
                                      // Set while the observer is still in hand, since a post in
                                      // progress may reach it after the list has dropped it.
                                      observer->active = false;
                                      return true;
                                  }),
                   list.end());
        // Erasing a map entry invalidates its iterator, so the walk continues from the one erase
        // returns.
        it = list.empty() ? byName_.erase(it) : std::next(it);
    }
    // Dropped whole rather than through forget, because the loop has removed the target from every
    // name.
    countByTarget_.erase(target);
}

void NotificationCenter::removeAllObservers(const Ref* target) {
    removeAllObservers(static_cast<const void*>(target));
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [target](const std::shared_ptr<Observer>& observer) { return observer->target == target; });
}

bool NotificationCenter::hasObserver(const Ref* target, const std::string& name) const {
    return hasObserver(static_cast<const void*>(target), name);
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? 0 : it->second.size();
}

void NotificationCenter::post(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    // The snapshot fixes who is called and owns each observer while it runs, whatever the
    // callbacks do to the lists.
    const ObserverList snapshot = it->second;
    for (const auto& observer : snapshot) {
        // Read just before each call, not when the copy is made: if the first of three callbacks
        // removes the third, the second still runs and the third is skipped.
        if (!observer->active) continue;
        if (observer->ref) {
            RefPtr<Ref> keepAlive(observer->ref);
            observer->callback();
        } else {
            observer->callback();
        }
    }
}

void NotificationCenter::clear() {
    for (auto& entry : byName_) {
        // Stops a post that is running now, as its snapshot outlives the cleared lists.
        for (auto& observer : entry.second) observer->active = false;
    }
    byName_.clear();
    countByTarget_.clear();
}

}  // namespace engine
