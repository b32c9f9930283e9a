/*
 * Ends a won level as a chain of timed actions on the board layer. completeLevel() launches all
 * bonus bubbles in one go, each with its own start delay, and schedules the hand-over to the end
 * layer by a time computed from the number of shots. A bubble adds its coins to the level at
 * launch and its score on landing, where it also releases a coin that is purely visual. flyCoin()
 * is shared with coins released during play, which are counted when they reach the icon.
 */
#include "game/board/LevelCompletion.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "engine/services/FileUtils.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/ShotCycle.h"
#include "game/bubbles/ColorBubble.h"
#include "game/hud/ScoreProgressBar.h"

namespace game {

namespace {

// Gives 0 to modulo - 1, also when the generator returns a negative number, so the ranges below
// can rely on it.
int draw(int modulo) { return nonNegativeModulo(LayerBoardPlay::nextRandom(), modulo); }

engine::Vec2 shooterPosition() {
    return LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                      : LayerBoardPlay::bottomBubblePoses[0];
}

}  // namespace

LevelCompletion::LevelCompletion(ShotCycle& cycle) : cycle_(cycle), layer_(cycle.layer()) {}

std::string LevelCompletion::resultText(int score) {
    // Long enough for any 32-bit score: 14 fixed characters, up to 11 for the number and the
    // terminator.
    char text[48];
    std::snprintf(text, sizeof text, "STARS 100/200/%d", score);
    return text;
}

std::string LevelCompletion::resultFileName(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%d.txt", level);
    return name;
}

void LevelCompletion::completeLevel(int shotsLeft) {
    if (completed_) return;
    // Set before any other work, so a second winning path that arrives during the bonus flight
    // returns at once and pays nothing twice.
    completed_ = true;
    layer_.levelFinished = true;
    // Clamped before it is stored and used as a count, so a negative value takes the path without
    // bonus shots.
    if (shotsLeft < 0) shotsLeft = 0;
    LayerBoardPlay::bottomLeftBubble = shotsLeft;
    if (LayerBoosterBall::isAnyBoosterArmed()) layer_.cancelBooster();
    for (auto& b : layer_.shooterBubbles)
        if (b) b->setVisible(false);
    // A relative name: the file utilities put it in the writable folder. A failed write
    // changes nothing in the game.
    engine::FileUtils::instance().writeStringToFile(resultText(ScoreProgressBar::score), resultFileName(layer_.level));

    // Captures this and may run seconds later, so the object has to live until the delayed call
    // has fired. The landing callbacks in launchBonusBubble() need the same.
    auto finish = [this] {
        layer_.refreshTargetCounter();
        cycle_.blockInput(false);
        cycle_.specials().showPiggyBankGuideOrLevelComplete();
    };
    if (shotsLeft < 1) {
        finish();
        return;
    }
    playSoundEffect("kvx_lan_thread_safe");
    const std::vector<engine::Vec2> points = bonusPoints(shotsLeft);
    playBonusBackdrop();
    for (int i = shotsLeft - 1; i >= 0; --i) launchBonusBubble(i, points);
    // Must stay later than the last landing, because score is added there. With 10 shots the last
    // bubble leaves at 0.75 s and lands by about 1.48 s, while finish runs at about 2.17 s. Its
    // coin is still in the air then, arriving 1.25 s after the landing.
    cycle_.after(static_cast<float>(shotsLeft) * 0.1f + 1.1666666f, finish);
}

std::vector<engine::Vec2> LevelCompletion::bonusPoints(int shotsLeft) const {
    std::vector<engine::Vec2> points;
    // Nine shots left on level 7 use Node_0 to Node_8; eight shots on level 7, or nine on level 8,
    // use the children of the other layout. If the odd-level layout cannot be loaded, the fallback
    // point is used, not the other layout.
    if (shotsLeft > 8 && layer_.level % 2 == 1) {
        if (engine::Node* layout = engine::LayoutReader::createNode(layoutName(kOddLevelPointsEntry))) {
            // The layout is read for positions and never joins the scene, so this reference keeps
            // it alive during the loop and lets it go afterwards.
            engine::RefPtr<engine::Node> keep(layout);
            for (int i = 0; i < kOddLevelPointCount; ++i)
                if (engine::Node* n = layout->getChildByName("Node_" + std::to_string(i))) points.push_back(n->getPosition());
        }
    } else if (engine::Node* layout = engine::LayoutReader::createNode(layoutName(kPointsEntry))) {
        engine::RefPtr<engine::Node> keep(layout);
        for (engine::Node* n : layout->getChildren()) points.push_back(n->getPosition());
    }
    // Without the layouts (or without children) every bonus bubble still needs a place to go.
    if (points.empty()) points.push_back(kFallbackPoint);
    return points;
}

void LevelCompletion::launchBonusBubble(int index, const std::vector<engine::Vec2>& points) {
    // Picks one of the color values 1 to 5. If no bubble can be created, the return below comes
    // before the coins are counted.
    ColorBubble* bubble = ColorBubble::create(toColor(draw(5) + 1));
    if (!bubble) return;
    layer_.addChild(bubble);
    bubble->setScale(layer_.bubbleScale);
    bubble->setPosition(shooterPosition());
    bubble->refreshView();
    // Counted now, not when the coin lands: the end layer opens before the last coins arrive
    // and reads the level's coins as it opens. The flight itself only shows them coming.
    cycle_.state.levelCoins += kBonusCoins;
    cycle_.specials().addShownCoins(kBonusCoins);
    // Targets repeat when there are more bubbles than points: with 9 points, bubble 9 goes to
    // point 0 again. The list must not be empty, which bonusPoints() ensures.
    const engine::Vec2 base = points[static_cast<size_t>(index) % points.size()];
    // Scatters bubbles that share a point: x shifts by -50 to 29 and y by -80 to -1, or by 80 to
    // 159 on tall screens.
    const int a = draw(80), b = draw(80);
    const engine::Vec2 target =
        base + engine::Vec2(static_cast<float>(a - 50), static_cast<float>(b - 80) + (isTallScreen() ? 160.0f : 0.0f));
    // Between 35/60 and 44/60 of a second. Raising this range also moves the last landing closer
    // to the end layer's start time.
    const double flight = (draw(10) + 35) / 60.0;
    const float scale = layer_.bubbleScale;
    LayerBoardPlay* layer = &layer_;
    engine::RefPtr<ColorBubble> keep(bubble);
    // The delay grows with the index, so bubble 0 leaves first although the loop launches it last.
    // On leaving, the bubble jumps to 1.00 to 1.19 times its normal scale and shrinks back during
    // the first twelfth of a second of flight.
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(index * kBonusInterval), engine::CallFunc::create([keep, layer, scale] {
            keep->setScale((static_cast<float>(draw(20)) / 100.0f + 1.0f) * scale);
            if (layer->shotsRing) layer->shotsRing->addBubblesLeft(-1, true);
            playSoundEffect("kvx_foo_procedure");
        }),
        engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(flight, target)),
                              engine::ScaleTo::create(kBonusInterval, scale)),
        engine::CallFunc::create([this, keep, layer, scale] {
            ScoreProgressBar::addScore(kBonusScore);
            playSoundEffect("kvx_tra_follow");
            if (engine::Node* burst = engine::LayoutReader::createNode(layoutName(kArrivalEffectEntry))) {
                layer->addChild(burst);
                burst->setPosition(keep->getPosition());
                burst->setScale(scale);
                if (engine::Timeline* t = engine::Timeline::create(layoutName(kArrivalEffectEntry))) {
                    burst->runAction(t);
                    t->gotoFrameAndPlay(0, 30, false);
                }
                burst->runAction(engine::Sequence::create(engine::DelayTime::create(1.0), engine::RemoveSelf::create()));
            }
            // Passes false because these coins were added at launch; true would count them twice.
            flyCoin(keep->getPosition(), kBonusCoinFlight, false);
        }),
        engine::Spawn::create(engine::FadeOut::create(0.1), engine::ScaleTo::create(0.1, 0)), engine::RemoveSelf::create()));
}

// Flight lasts 40/60 to 59/60 of a second after the initial drop, so coins released together tend
// to arrive apart.
void LevelCompletion::flyCoinsFrom(const engine::Vec2& point) { flyCoin(point, (draw(20) + 40) / 60.0f, true); }

void LevelCompletion::flyCoin(const engine::Vec2& from, float flightTime, bool countOnArrival) {
    engine::Node* coin = engine::LayoutReader::createNode(layoutName(kCoinEntry));
    // An empty node stands in for missing art, so the sequence still runs and coins counted on
    // arrival are not lost.
    if (!coin) coin = engine::Node::create();
    if (!coin) return;
    if (engine::Timeline* t = engine::Timeline::create(layoutName(kCoinEntry))) {
        coin->runAction(t);
        t->gotoFrameAndPlay(0, 11, true);
        // Spin speed varies from 0.5 to 0.77, which keeps coins in the air together from turning
        // in step.
        t->setTimeSpeed(static_cast<float>(draw(10)) * 0.03f + 0.5f);
    }
    layer_.addChild(coin, 1);
    coin->setPosition(from);
    coin->setScale(0);
    // Fixed at launch: the coin, its trail and its particles all head for this one point, even if
    // the icon moves meanwhile.
    const engine::Vec2 icon = cycle_.specials().coinIconPosition();
    LayerBoardPlay* layer = &layer_;
    ShotCycleHooks* specials = &cycle_.specials();
    // First the coin grows from nothing while dropping 100 units, then it flies to the icon. A
    // coin starting at y = 600 therefore begins its flight at y = 500.
    coin->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseSineIn::create(engine::ScaleTo::create(0.33333334, 1.0f)),
                              engine::EaseSineIn::create(engine::MoveBy::create(0.41666666, {0, -100}))),
        engine::CallFuncN::create([layer, icon, flightTime](engine::Node* self) {
            const engine::Vec2 at = self->getPosition();
            if (engine::MotionStreak* streak =
                    engine::MotionStreak::create(0.7f, 5.0f, 50.0f, engine::Color3B::white(), "zoo/sad/fina_winner.png")) {
                streak->setBlendAdditive(true);
                streak->setPosition(at);
                layer->addChild(streak, 1);
                streak->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::MoveTo::create(flightTime, icon)),
                                                           engine::RemoveSelf::create()));
            }
            for (const char* plist : {"zoo/example/twel_solving.plist", "zoo/example/twel_crtp.plist"}) {
                engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
                if (!particles) continue;
                particles->setPosition(at);
                layer->addChild(particles, 1);
                // The extra 0.3 s leaves the particles at the icon for a moment after the coin has
                // landed.
                particles->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::MoveTo::create(flightTime, icon)),
                                                              engine::DelayTime::create(0.3), engine::RemoveSelf::create()));
            }
        }),
        engine::EaseCubicIn::create(engine::MoveTo::create(flightTime, icon)),
        engine::CallFunc::create([layer, specials, icon, countOnArrival] {
            playSoundEffect("kvx_piz_nothing");
            if (countOnArrival) {
                specials->addShownCoins(kBonusCoins);
                if (ShotCycle* cycle = ShotCycle::of(layer)) cycle->state.levelCoins += kBonusCoins;
            }
            LayerBoardPlay::playLayoutEffect(layer, "zoo/univ_white.csb", icon, 60);
        }),
        engine::RemoveSelf::create()));
}

void LevelCompletion::playBonusBackdrop() {
    engine::Node* container = engine::Node::create();
    if (!container) return;
    layer_.addChild(container);
    // Mirrors the container, so a piece moving to positive x inside it goes left on screen.
    container->setScaleX(-1);
    container->setPosition({360.0f, 640.0f});
    playSoundEffect("kvx_son_clique");
    static const engine::Color3B kTints[6] = {{158, 234, 63}, {70, 128, 236}, {235, 208, 67},
                                              {244, 68, 115}, {236, 126, 67}, {66, 235, 154}};
    for (int i = 0; i < kConfettiPieces; ++i) {
        engine::Sprite* piece = engine::Sprite::create("aggregation/chec_competition.png");
        if (!piece) continue;
        // The six tints repeat in order, so piece 7 gets the second one again.
        piece->setColor(kTints[i % 6]);
        piece->setVisible(false);
        piece->setScale(0.5f + static_cast<float>(std::rand() % 50) / 100.0f);
        container->addChild(piece);
        // Each piece gets a direction in whole degrees, converted to radians, and a distance of
        // 100 to 399. At 90 degrees and 200 it rises 200 units, then the fall of 600 leaves it 400
        // below the center.
        const float angle = static_cast<float>(std::rand() % 360) * 0.017453292f;
        const float distance = static_cast<float>(std::rand() % 300 + 100);
        const engine::Vec2 burst(std::cos(angle) * distance, std::sin(angle) * distance);
        const float spin = static_cast<float>(std::rand() % 720 - 360);
        // The same spin is used for the burst and the fall, so a piece turns six times slower once
        // it falls.
        piece->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.05), engine::Show::create(),
            engine::Spawn::create(engine::EaseCubicOut::create(engine::MoveBy::create(0.5, burst)),
                                  engine::RotateBy::create(0.5, spin)),
            engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(3.0, {0, -600})),
                                  engine::RotateBy::create(3.0, spin), engine::FadeOut::create(3.0)),
            engine::RemoveSelf::create()));
    }
    // Pieces need 0.05 + 0.5 + 3.0 = 3.55 s, so they are gone before the container is removed at 4
    // s. A longer fall would need a longer delay here, or the pieces would vanish mid-air.
    container->runAction(engine::Sequence::create(engine::DelayTime::create(4.0), engine::RemoveSelf::create()));
}

}  // namespace game
