#pragma once
// Intrusive reference counting. A new object starts with one reference owned by its creator;
// `autorelease` hands that reference to the pool, which drops it at the end of the frame.
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: every frame retains and releases each running action and its target.
    void retain() { ++refCount_; }
    void release() {
        if (--refCount_ == 0) delete this;
    }
    inline Ref* autorelease();
    int getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    int refCount_ = 1;
};

// Objects whose creator reference was handed over; drained once per frame by the Director.
class AutoreleasePool {
public:
    // Every object made goes through here: a plain static, not one behind a guard check.
    static inline AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> spare_;  // emptied, kept for its room
    // Constant-initialised (empty lists), so usable from any static constructor, and never
    // destroyed, so usable from any static destructor as well.
    struct Kept;
    static Kept kept_;
};

struct AutoreleasePool::Kept {
    union {
        AutoreleasePool pool;
    };
    constexpr Kept() : pool() {}
    ~Kept() {}  // NOLINT: left alive on purpose
};

inline AutoreleasePool& AutoreleasePool::instance() { return kept_.pool; }

inline Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

// Two-phase creation: construct without throwing, run init, autorelease. Null when init fails.
template <class T, class... Args>
T* createRef(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same with a named init function, for classes with several ways to initialise.
template <class T, class... Params, class... Args>
T* createRefWith(bool (T::*initFn)(Params...), Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && (object->*initFn)(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Owning smart pointer over the intrusive count.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(const RefPtr& o) { reset(o.p_); return *this; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) { T* old = p_; p_ = o.p_; o.p_ = nullptr; if (old) old->release(); }
        return *this;
    }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = p_;
        p_ = p;
        if (old) old->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

}  // namespace engine

// Declares `static T* create()` for a class with `bool init()`.
#define ENGINE_CREATE_FUNC(T) \
    static T* create() { return ::engine::createRef<T>(); }
