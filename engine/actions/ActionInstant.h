#pragma once
// Actions that happen at once, in the frame a sequence reaches them.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class Show : public ActionInstant {
public:
    ENGINE_CREATE_FUNC(Show)
    bool init() { return true; }
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    ENGINE_CREATE_FUNC(Hide)
    bool init() { return true; }
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    ENGINE_CREATE_FUNC(ToggleVisibility)
    bool init() { return true; }
    ToggleVisibility* clone() const override { return create(); }
    void update(float t) override;
};

// Sets the position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position) { return createRef<Place>(position); }
    bool init(const Vec2& position);
    Place* clone() const override { return create(position_); }
    void update(float t) override;

private:
    Vec2 position_;
};

// Mirror a sprite's image; other nodes are left alone.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped) { return createRef<FlipX>(flipped); }
    bool init(bool flipped);
    FlipX* clone() const override { return create(flipped_); }
    FlipX* reverse() const override { return create(!flipped_); }
    void update(float t) override;

private:
    bool flipped_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped) { return createRef<FlipY>(flipped); }
    bool init(bool flipped);
    FlipY* clone() const override { return create(flipped_); }
    FlipY* reverse() const override { return create(!flipped_); }
    void update(float t) override;

private:
    bool flipped_ = false;
};

// Calls a function; null when the function is empty.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) { return createRef<CallFunc>(std::move(fn)); }
    bool init(std::function<void()> fn);
    CallFunc* clone() const override { return create(fn_); }
    void update(float t) override;

private:
    std::function<void()> fn_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn) { return createRef<CallFuncN>(std::move(fn)); }
    bool init(std::function<void(Node*)> fn);
    CallFuncN* clone() const override { return create(fn_); }
    void update(float t) override;

private:
    std::function<void(Node*)> fn_;
};

// Removes the node from its parent; with cleanup (the default) its actions and schedules
// stop, so nothing after this in a sequence runs.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return createRef<RemoveSelf>(cleanup); }
    bool init(bool cleanup);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
