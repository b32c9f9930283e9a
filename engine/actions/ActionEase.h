#pragma once
// Easing: wraps an interval action and bends its progress. ease(0) = 0 and ease(1) = 1 for
// every curve; the back curves overshoot in between.
#include "engine/actions/Action.h"
#include "engine/actions/ActionMove.h"

namespace engine {

enum class EaseKind {
    SineIn,
    SineOut,
    SineInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
};

float easeValue(EaseKind kind, float t);
// The curve that plays the motion backwards (in <-> out).
EaseKind reversedEase(EaseKind kind);

class ActionEase : public ActionInterval {
public:
    // Null without an inner action.
    static ActionEase* create(EaseKind kind, ActionInterval* inner) { return createRef<ActionEase>(kind, inner); }
    bool init(EaseKind kind, ActionInterval* inner);
    ActionEase* clone() const override;
    ActionEase* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    EaseKind getKind() const { return kind_; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    EaseKind kind_ = EaseKind::SineIn;
    RefPtr<ActionInterval> inner_;
};

// Named makers, so that call sites read as the motion they describe.
#define ENGINE_EASE(Name)                                                                    \
    struct Ease##Name {                                                                      \
        static ActionEase* create(ActionInterval* inner) { return ActionEase::create(EaseKind::Name, inner); } \
    };
ENGINE_EASE(SineIn)
ENGINE_EASE(SineOut)
ENGINE_EASE(SineInOut)
ENGINE_EASE(CubicIn)
ENGINE_EASE(CubicOut)
ENGINE_EASE(CubicInOut)
ENGINE_EASE(BackIn)
ENGINE_EASE(BackOut)
ENGINE_EASE(BackInOut)
#undef ENGINE_EASE

// A move by `delta` along an ease curve: ActionEase(kind, MoveBy) as one action, for places
// that make many (a landing shot shakes some thirty bubbles with four eased moves each).
class EasedMoveBy : public MoveBy {
public:
    static EasedMoveBy* create(EaseKind kind, double duration, const Vec2& delta) {
        return createRef<EasedMoveBy>(kind, duration, delta);
    }
    bool init(EaseKind kind, double duration, const Vec2& delta) {
        kind_ = kind;
        return MoveBy::init(duration, delta);
    }
    EasedMoveBy* clone() const override { return create(kind_, duration_, delta_); }
    EasedMoveBy* reverse() const override { return create(reversedEase(kind_), duration_, -delta_); }
    void update(float t) override { MoveBy::update(easeValue(kind_, t)); }
    EaseKind getKind() const { return kind_; }

private:
    EaseKind kind_ = EaseKind::SineIn;
};

}  // namespace engine
