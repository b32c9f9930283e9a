/*
 * Declares the actions that blend opacity and color. Each keeps its end value or amount from init
 * and takes its start value in startWithTarget, which therefore has to come before update; clones
 * copy the settings and not the recorded start.
 */
#pragma once
// Opacity and color over time, from the node's own value at start (children follow through
// the cascade). Values outside 0..255 are clamped, also while an ease overshoots.
#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, int opacity) { return createRef<FadeTo>(duration, opacity); }
    bool init(double duration, int opacity);
    FadeTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Overwritten at start when there is a target; to_ is kept within 0..255 by init.
    int from_ = 255;
    int to_ = 255;
};

// A FadeTo with the end fixed at 255. It begins at the node's current opacity, so a node that
// should appear from nothing must be at 0 beforehand.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration) { return createRef<FadeIn>(duration); }
    bool init(double duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override { return create(duration_); }
    // Typed as FadeTo because FadeOut is not declared yet at this point.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration) { return createRef<FadeOut>(duration); }
    bool init(double duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override { return FadeIn::create(duration_); }
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(double duration, const Color3B& color) { return createRef<TintTo>(duration, color); }
    static TintTo* create(double duration, int r, int g, int b);
    bool init(double duration, const Color3B& color);
    TintTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_;
    Color3B to_;
};

// Adds a (possibly negative) amount to each channel of the color at start.
class TintBy : public ActionInterval {
public:
    static TintBy* create(double duration, int dr, int dg, int db) { return createRef<TintBy>(duration, dr, dg, db); }
    bool init(double duration, int dr, int dg, int db);
    TintBy* clone() const override { return create(duration_, dr_, dg_, db_); }
    // Undoes the tint exactly while no channel saturates: 200 plus 100 stops at 255, and minus 100
    // then leads to 155.
    TintBy* reverse() const override { return create(duration_, -dr_, -dg_, -db_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_;
    // init bounds these to -255..255, so negating them in reverse cannot overflow.
    int dr_ = 0, dg_ = 0, db_ = 0;
};

}  // namespace engine
