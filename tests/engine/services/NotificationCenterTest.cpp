/*
 * Exercises an observer registry in which a callback is bound to a target address and a name, and
 * a post runs the callbacks of one name in the order they were registered. The registry is one
 * object for the whole process, so the fixture empties it around each test. The simple tests check
 * registration, order and removal; the later ones change the registry, or destroy a target, from
 * inside a running callback. Callbacks report by appending labels to a shared list, which is then
 * compared with the expected order.
 */
#include "engine/services/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;
using engine::Ref;

// The members are public because the table of actions below reaches them through a
// NotificationCenterTest reference. TEST_F bodies are derived classes, and protected access
// through a reference to the base would not compile.
class NotificationCenterTest : public ::testing::Test {
public:
    void SetUp() override { centre.clear(); }
    // Callbacks capture the fixture, so none may stay registered once it is gone.
    void TearDown() override { centre.clear(); }

    // Registers `target` under "n", logging its label when called.
    void observe(const void* target, const std::string& label) {
        // The label is captured by value, since the reference parameter may be gone by the time of
        // the post.
        centre.addObserver(target, "n", [this, label] { calls.push_back(label); });
    }

    NotificationCenter& centre = NotificationCenter::instance();
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0, d = 0;  // distinct addresses to use as targets
};

// A node-like target: removes its observers when destroyed, as nodes do.
class Probe : public Ref {
public:
    // The counter belongs to the test, so it can still be read after the probe has been deleted.
    explicit Probe(int* alive) : alive_(alive) { ++*alive_; }
    ~Probe() override {
        // A registration left behind would hold a dead address, and a later object placed there
        // would be taken for an observer already registered.
        NotificationCenter::instance().removeAllObservers(this);
        --*alive_;
    }
    int hits = 0;

private:
    int* alive_;
};

TEST_F(NotificationCenterTest, OneObserverPerTargetAndNameKeepsTheFirst) {
    EXPECT_TRUE(centre.addObserver(&a, "n", [this] { calls.push_back("first"); }));
    // Target and name together form the key. The second callback is refused and the first one
    // stays; the same target under another name, or another target under this name, is accepted.
    EXPECT_FALSE(centre.addObserver(&a, "n", [this] { calls.push_back("second"); }));
    EXPECT_TRUE(centre.addObserver(&a, "other", [this] { calls.push_back("other"); }));
    EXPECT_TRUE(centre.addObserver(&b, "n", [this] { calls.push_back("b"); }));
    // An empty callback is refused at registration, so a post has nothing uncallable to meet.
    EXPECT_FALSE(centre.addObserver(&c, "n", nullptr));

    centre.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "b"}));
    EXPECT_EQ(centre.observerCount("n"), 2u);
    EXPECT_TRUE(centre.hasObserver(&a, "other"));
    EXPECT_FALSE(centre.hasObserver(&c, "n"));
}

TEST_F(NotificationCenterTest, CallsInRegistrationOrderAndReRegistrationGoesLast) {
    observe(&a, "a");
    observe(&b, "b");
    observe(&c, "c");
    // Removing gives up the place in the order: a, b, c becomes b, c and, after registering again,
    // b, c, a.
    centre.removeObserver(&a, "n");
    observe(&a, "a");
    centre.post("n");
    centre.post("unobserved");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(NotificationCenterTest, RemovingAllObserversOfATargetLeavesOthers) {
    observe(&a, "a");
    centre.addObserver(&a, "m", [this] { calls.push_back("a-m"); });
    observe(&b, "b");
    centre.removeAllObservers(&a);
    centre.post("n");
    centre.post("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(centre.observerCount("m"), 0u);
    centre.removeAllObservers(&d);  // never observed: nothing happens
    EXPECT_EQ(centre.observerCount("n"), 1u);
}

// Each row: what the observer on `a` (called first) does to the centre during the post, the
// calls of that post, then those of the next post.
TEST_F(NotificationCenterTest, ObserversChangingTheCentreDuringAPost) {
    struct Case {
        const char* what;
        // Receives the fixture as an argument, so the table can be built without capturing
        // anything.
        std::function<void(NotificationCenterTest&)> act;
        std::vector<std::string> thisPost;
        std::vector<std::string> nextPost;
    };
    // The rows share three rules: an observer removed during a post is not called even if its turn
    // was still to come, one added waits for the next post, and a removed one that is added again
    // counts as new. Hence re-adding b gives a, c in this post and a, c, b in the next.
    const std::vector<Case> cases = {
        {"removes itself", [](NotificationCenterTest& t) { t.centre.removeObserver(&t.a, "n"); },
         {"a", "b", "c"}, {"b", "c"}},
        {"removes a later one", [](NotificationCenterTest& t) { t.centre.removeObserver(&t.c, "n"); },
         {"a", "b"}, {"a", "b"}},
        {"removes all of a later target", [](NotificationCenterTest& t) { t.centre.removeAllObservers(&t.b); },
         {"a", "c"}, {"a", "c"}},
        {"adds one", [](NotificationCenterTest& t) { t.observe(&t.d, "d"); },
         {"a", "b", "c"}, {"a", "b", "c", "d"}},
        {"removes and re-adds a later one",
         [](NotificationCenterTest& t) {
             t.centre.removeObserver(&t.b, "n");
             t.observe(&t.b, "b");
         },
         {"a", "c"}, {"a", "c", "b"}},
        {"clears the centre", [](NotificationCenterTest& t) { t.centre.clear(); }, {"a"}, {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        centre.clear();
        calls.clear();
        // Limits the action to the first post, so the second shows only its lasting effect.
        bool acted = false;
        centre.addObserver(&a, "n", [this, &row, &acted] {
            calls.push_back("a");
            if (!acted) row.act(*this);
            // Uses captures after the action may have removed this very observer, so the post has
            // to keep the running callback alive until it returns.
            acted = true;
        });
        observe(&b, "b");
        observe(&c, "c");
        centre.post("n");
        EXPECT_EQ(calls, row.thisPost);
        calls.clear();
        centre.post("n");
        EXPECT_EQ(calls, row.nextPost);
    }
}

TEST_F(NotificationCenterTest, RunningCallbackSurvivesRemovingItself) {
    // The captured state lives in the callback object; ASan reports if it goes while running.
    auto state = std::make_shared<std::string>("still here");
    std::string seen;
    centre.addObserver(&a, "n", [this, state, &seen] {
        centre.removeAllObservers(&a);
        centre.clear();
        seen = *state;
    });
    // Leaves the callback's copy as the only owner of the string, which now lives exactly as long
    // as the callback object.
    state.reset();
    centre.post("n");
    EXPECT_EQ(seen, "still here");
    EXPECT_EQ(centre.observerCount("n"), 0u);
}

TEST_F(NotificationCenterTest, PostFromInsideAPostSeesTheCurrentObservers) {
    centre.addObserver(&a, "outer", [this] {
        calls.push_back("outer");
        // Happens before the inner post starts, so that post must work from the list as it is now,
        // without c.
        centre.removeObserver(&c, "n");
        centre.post("n");
    });
    observe(&b, "b");
    observe(&c, "c");
    centre.post("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "b"}));
}

TEST_F(NotificationCenterTest, RefTargetReleasingItselfStaysAliveUntilItsCallbackReturns) {
    int alive = 0;
    Probe* probe = new Probe(&alive);  // the only reference, as a node's parent would hold
    // The release drops the last reference, so the post must hold one of its own while the
    // callback runs. The probe dies once that is given up, and its destructor removes the
    // observer, which leaves only b counted.
    centre.addObserver(probe, "n", [probe] {
        probe->release();  // removed from its parent inside its own callback
        ++probe->hits;     // still valid here
    });
    // Registered after the probe, to show that the post carries on once a target has died.
    observe(&b, "b");
    centre.post("n");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EXPECT_EQ(centre.observerCount("n"), 1u);
}

TEST_F(NotificationCenterTest, RefTargetDestroyedByAnEarlierObserverIsNotCalled) {
    int alive = 0;
    Probe* victim = new Probe(&alive);
    centre.addObserver(&a, "n", [victim] { victim->release(); });
    // The counter lies inside the destroyed object, so there is nothing left to compare; a wrong
    // call would write to freed memory. What can be checked is that the destructor took the
    // registration away in mid-post.
    centre.addObserver(victim, "n", [victim] { ++victim->hits; });
    centre.post("n");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(centre.observerCount("n"), 1u);
}

TEST_F(NotificationCenterTest, RefTargetIsKnownByItsRefBaseWhateverPointerNamesIt) {
    // Ref is not the first base here, so the object's address differs from its Ref's.
    struct Other {
        virtual ~Other() = default;
        int padding = 0;
    };
    struct Mixed : Other, Ref {};
    Mixed* mixed = new Mixed;
    Ref* asRef = mixed;
    // Guards the premise: if the two addresses were equal, the checks below would pass without
    // proving anything.
    ASSERT_NE(static_cast<const void*>(asRef), static_cast<const void*>(mixed));

    centre.addObserver(mixed, "n", [this] { calls.push_back("mixed"); });
    EXPECT_TRUE(centre.hasObserver(asRef, "n"));
    EXPECT_FALSE(centre.addObserver(asRef, "n", [this] { calls.push_back("again"); }));
    centre.removeAllObservers(mixed);
    EXPECT_EQ(centre.observerCount("n"), 0u);
    // Unlike Probe, this type does not deregister itself, so its observers were removed before the
    // release.
    mixed->release();
}

}  // namespace
