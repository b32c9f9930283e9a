#pragma once
// The arrival popups of one lobby: the candidates tested in their fixed order, one step at a
// time (SceneLobby::showNextArrivalPopup). Each candidate that is due opens its popup; a
// popup that posts "check_show_layer" when it closes makes the lobby run the next step.
#include <functional>
#include <string>
#include <vector>

namespace game {

class SceneLobby;

class ArrivalQueue {
public:
    // Steps that open a popup after which the queue ends (a won level then opens the level
    // start).
    static constexpr int kMaxShown = 3;

    struct Candidate {
        std::string name;
        // Held back on the first lobby after launch.
        bool notAtLaunch = true;
        // Whether it is due; a guide step shows itself here.
        std::function<bool(SceneLobby&)> isDue;
        // Opens the popup (nothing for a guide step).
        std::function<void(SceneLobby&)> open;
    };

    // The candidates of every lobby, in order.
    static std::vector<Candidate> standardCandidates();

    ArrivalQueue() : candidates_(standardCandidates()) {}
    const std::vector<Candidate>& candidates() const { return candidates_; }
    // Replaces the candidates (scenario tests and galleries that need popups due).
    void setCandidates(std::vector<Candidate> candidates) { candidates_ = std::move(candidates); }

    // Tests the candidates in order, skipping those held back at launch; runs the first due
    // one and returns true, or false when none is due.
    bool openFirstDue(SceneLobby& lobby, bool atLaunch);

private:
    std::vector<Candidate> candidates_;
};

}  // namespace game
