/*
 * Marches a shot across the board in short straight steps and reports where it bends, ends and
 * lands. trace() builds a one-use Tracer, whose run() adds up an offset from the shooter, tests
 * the walls, the bottom and the ceiling first, and then lets the cell under the point decide. The
 * direction is the slope vx_/vy_ combined with the signs sx_ and sy_: wall bounces flip a sign,
 * mirrors may rewrite the slope too. The target trails the march as the last cell that could take
 * the shot. markReachable() is a separate, simpler march that ignores mirrors and arrows.
 */
#include "game/board/AimTrace.h"

#include <cmath>

#include "game/board/BoardMath.h"
#include "game/level/BubbleKind.h"

namespace game {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

double atan2Degrees(double y, double x) { return std::atan2(y, x) * kDegreesPerRadian; }
// Both bounds are excluded, so 60 is not inside (60, 150).
bool inOpen(double v, double lo, double hi) { return v > lo && v < hi; }

// Keeps a mirror's outgoing angle away from the flat directions, where its tangent would
// send the shot sideways for ever.
double nudgeMirrorAngle(double m) {
    // Pushes angles within 5 degrees of 0, 180 or 360 further out: 2 becomes 7, 178 becomes 173
    // and 357 becomes 352.
    if (std::fabs(m) < 5) m = m >= 0 ? m + 5 : m - 5;
    if (m > 355) m -= 5;
    if (std::fabs(m - 180) < 5) m = m >= 180 ? m + 5 : m - 5;
    return m;
}

// Mirror rotations are 0, -60 and 60; level data may give them as 300 or with float noise.
float normalisedMirror(float r) {
    // 300 wraps to -60 and 59.8 snaps to 60. Returning the exact constant is what lets the bounce
    // code compare rotations with ==.
    double a = wrapDegrees360(r);
    if (a > 180) a -= 360;
    for (float known : {0.0f, -60.0f, 60.0f})
        if (std::fabs(a - known) < 0.5) return known;
    return static_cast<float>(a);
}

// Continue goes on to treat the cell like any other, NextStep skips the rest of this step because
// the path has just turned, and End finishes the trace.
enum class Outcome { Continue, NextStep, End };

// Holds the moving state of a single trace. run() does not reset that state, so each trace needs a
// fresh Tracer, and the geometry, board, settings and result must outlive it.
class Tracer {
public:
    Tracer(const BoardGeometry& g, const AimBoard& b, const AimSettings& s, const engine::Vec2& aim, AimResult& r)
        : geo_(g), cells_(g), board_(b), set_(s), vx_(aim.x), vy_(aim.y), out_(r) {}

    void run() {
        out_.endPoint = {0, 0};
        out_.path.assign(1, set_.shooter);
        out_.pathToLeaf.assign(1, set_.shooter);
        out_.target = GridIndex::none();
        out_.leafStop = GridIndex::none();
        out_.leftBottom = false;
        out_.clearMarks = false;
        // The slope divides by vy_, so a flat, downward or NaN aim stops here with no target and
        // only the shooter in the path.
        if (!(vy_ > 0)) return;

        const float right = set_.width - AimTracer::kWallInset;
        const float left = AimTracer::kWallInset;
        const float ceiling = geo_.ceilingY();
        const float topWall = set_.tallScreen ? AimTracer::kRotatingTopWallTall : AimTracer::kRotatingTopWall;
        const bool rotating = geo_.mode == BoardMode::kRotating;

        for (int step = 0; step < AimTracer::kMaxSteps; ++step) {
            // A step is 5 units high and as wide as the slope asks: an aim of (100, 100) moves 5
            // across and 5 up. After a mirror sets (1000, 100) the step is 50 by 5, halved three
            // times to 6.25 by 0.625.
            float dx = vx_ / vy_ * 5.0f * static_cast<float>(sx_);
            float dy = 5.0f * static_cast<float>(sy_);
            if (!std::isfinite(dx) || !std::isfinite(dy)) return;
            // Only rightward steps are shortened (the test is on the signed step).
            for (int i = 0; i < 64 && dx > 10; ++i) {
                dx /= 2;
                dy /= 2;
            }
            ox_ += dx;
            oy_ += dy;
            engine::Vec2 p = set_.shooter + engine::Vec2(ox_, oy_);

            // The blue ball does not bounce off a side wall: it ends there, and its target is the
            // cell under the wall point, with no validity check.
            if (set_.ball == AimBall::Blue && (p.x >= right || p.x <= left)) {
                p.x = p.x >= right ? right : left;
                out_.endPoint = p;
                addPoint(p);
                out_.target = cells_.cellAt(p);
                return;
            }
            if (p.x >= right || p.x <= left) {
                p.x = p.x >= right ? right : left;
                // The offset restarts from the clamped point, so the next step leaves from the
                // wall itself. Clearing lastMirror_ lets a mirror of the same rotation turn the
                // shot again after the bounce.
                ox_ = p.x - set_.shooter.x;
                sx_ = -sx_;
                addPoint(p);
                lastMirror_ = -1;
                lastBounce_ = p;
                hasLastBounce_ = true;
                continue;
            }
            if (p.y < AimTracer::kBottomExit) {
                out_.endPoint = p;
                addPoint(p);
                out_.target = cells_.cellAt(p);
                out_.leftBottom = true;
                out_.clearMarks = true;
                return;
            }

            const GridIndex c = cells_.cellAt(p);
            const AimCellInfo info = storedCellInfo(c);
            const bool shielded = set_.rotatorsOnBoard && info.exists && info.shielded;

            if (rotating) {
                if (p.y >= topWall) {
                    sy_ = -sy_;
                    p.y = topWall;
                    addPoint(p);
                    lastMirror_ = -1;
                    lastBounce_ = p;
                    hasLastBounce_ = true;
                    continue;
                }
            } else if (p.y >= ceiling) {
                p.y = ceiling;
                out_.endPoint = p;
                addPoint(p);
                // When the cell at the ceiling cannot take the shot, the target stays the last
                // cell recorded on the way up.
                if (info.exists && info.landing && !shielded) out_.target = c;
                return;
            }

            if (!info.exists || !geo_.isValidCell(c)) continue;

            if (set_.deflectorsOnBoard) {
                const Outcome o = bounceOffDeflector(p, c, info);
                if (o == Outcome::End) return;
                if (o == Outcome::NextStep) continue;
            }
            if (set_.arrowCellsOnBoard && info.empty && info.arrowDirection >= 0) {
                followArrowCells(c, info.arrowDirection);
                return;
            }
            // These kinds are passed through, each becoming the target in turn. With blocksPassing
            // set the shot ends here instead and keeps the target it had before.
            if (info.kind == BubbleKind::kPlain15 || info.kind == BubbleKind::kLeaf) {
                if (info.blocksPassing) {
                    out_.endPoint = p;
                    addPoint(p);
                    return;
                }
                out_.target = c;
                if (out_.leafStop.isNone() && info.kind == BubbleKind::kLeaf) {
                    // This point must go in before leafStop is set, because from then on
                    // addPoint() extends only the full path.
                    out_.pathToLeaf.push_back(p);
                    out_.leafStop = c;
                }
                continue;
            }
            // A free cell is only a candidate: the march goes on, and the last candidate before an
            // obstacle is where the shot comes to rest.
            if (info.landing && !shielded) {
                out_.target = c;
                continue;
            }
            out_.endPoint = p;
            addPoint(p);
            // The shot has met a cell it cannot enter. These balls target that very cell, while
            // the others keep the last candidate.
            if (set_.ball == AimBall::Water || set_.ball == AimBall::Fire || set_.ball == AimBall::Magic ||
                set_.ball == AimBall::Green)
                out_.target = c;
            return;
        }
    }

private:
    // The path takes several steps through each cell, and the board does not change while it
    // is traced: a cell is read once per run of steps in it.
    const AimCellInfo& storedCellInfo(GridIndex c) {
        // The returned reference points at info_, which the next call for another cell overwrites.
        // bounceOffDeflector() reads neighbours straight from the board, so the caller's reference
        // stays good meanwhile. Cells outside the arrays count as not existing.
        if (c == infoCell_) return info_;
        infoCell_ = c;
        info_ = geo_.inStorage(c) ? board_.cellInfo(c) : AimCellInfo{};
        return info_;
    }

    void addPoint(const engine::Vec2& p) {
        out_.path.push_back(p);
        if (out_.leafStop.isNone()) out_.pathToLeaf.push_back(p);
    }

    // Finds the mirror the shot touches, then picks the new direction from the mirror's rotation,
    // its code and the side that was hit. The mirror is the cell itself or else the nearest
    // neighbour whose centre is closer than three quarters of a diameter; on equal distances the
    // earlier neighbour wins.
    Outcome bounceOffDeflector(const engine::Vec2& p, GridIndex c, const AimCellInfo& info) {
        GridIndex deflector = GridIndex::none();
        AimCellInfo mirror;
        if (info.kind == BubbleKind::kWall) {
            deflector = c;
            mirror = info;
        } else {
            std::array<GridIndex, 6> around{};
            const int n = geo_.neighbourCells(c, around);
            float best = geo_.diameter() * 0.75f;
            for (int i = 0; i < n; ++i) {
                const AimCellInfo candidate = board_.cellInfo(around[i]);
                if (!candidate.exists || candidate.kind != BubbleKind::kWall) continue;
                const float distance = p.distance(geo_.cellPosition(around[i]));
                if (distance < best) {
                    best = distance;
                    deflector = around[i];
                    mirror = candidate;
                }
            }
        }
        if (deflector.isNone()) {
            // With no mirror near, lastMirror_ is cleared unless misses_ is still 0, so a shot
            // that has moved away can bounce off an equal rotation later.
            if (misses_ > 0) lastMirror_ = -1;
            ++misses_;
            return Outcome::Continue;
        }

        const engine::Vec2 centre = geo_.cellPosition(deflector);
        // The side of the mirror that was hit, seen from its centre: 0 is right, 90 above, 180
        // left and 270 below.
        const double a = wrapDegrees360(atan2Degrees(p.y - centre.y, p.x - centre.x));
        if (set_.ball == AimBall::Blue || set_.ball == AimBall::Bird) {
            out_.target = c;
            out_.endPoint = p;
            addPoint(p);
            return Outcome::End;
        }

        const float r = normalisedMirror(mirror.mirrorRotation);
        // Several steps fall within reach of one mirror, and without this test each would turn the
        // shot again. The test compares rotations, not cells, so an adjoining mirror with the same
        // rotation is passed as well.
        if (r == lastMirror_) return Outcome::Continue;
        lastMirror_ = r;
        // The heading before the bounce, without sy_. As vy_ stays positive, t lies between 0 and
        // 180: an aim of (100, 100) gives 45, or 135 once sx_ is -1.
        const double t = atan2Degrees(vy_, vx_ * static_cast<float>(sx_));
        const int code = mirror.deflectorCode;

        if (r == 0.0f) {
            // Hits on the marked side leave almost flat, ten units across for each unit of height;
            // any other hit just reverses the vertical direction.
            if (code == 23 && inOpen(a, 110, 250)) {
                sx_ = 1;
                setAim(-500, 50);
            } else if (code == 41 && (a > 290 || a < 70)) {
                sx_ = 1;
                setAim(1000, 100);
            } else {
                sy_ = -sy_;
            }
            addPoint(p);
            return Outcome::NextStep;
        }
        if (r == -60.0f) {
            // Mirrors the heading about a line at 60 degrees. Straight up, t = 90, gives 360 - 30
            // = 330, then 390 after adding 60, which wraps to 30. The angle sets only the slope;
            // the tests below choose the signs, and where they overlap the later one wins.
            double m = 360.0 - wrapDegrees360(t - 60.0);
            if (inOpen(a, 60, 150)) {
                vy_ = std::fabs(vy_);
                sy_ = 1;
            }
            m += 60;
            if (m > 360) m -= 360;
            m = nudgeMirrorAngle(m);
            setVxFromAngle(m);
            if (code == 34 && inOpen(a, 240, 300)) {
                sy_ = -1;
                setAim(50, 500);
            }
            if (inOpen(a, 90, 150)) sy_ = -sy_;
            if (inOpen(a, 60, 240)) {
                sx_ = 1;
                vx_ = -std::fabs(vx_);
            }
            if (inOpen(a, 240, 360) || inOpen(a, 0, 70)) {
                sx_ = 1;
                vx_ = std::fabs(vx_);
            }
            // A previous wall bounce to the right of the mirror overrides the side chosen from the
            // hit angle.
            if (hasLastBounce_ && lastBounce_.x > centre.x) {
                sx_ = 1;
                vx_ = std::fabs(vx_);
            }
            addPoint(p);
            return Outcome::NextStep;
        }
        if (r == 60.0f) {
            if (code == 42 && (a < 10 || inOpen(a, 240, 360))) {
                sx_ = 1;
                setAim(50, 500);
                sy_ = -1;
                addPoint(p);
                return Outcome::NextStep;
            }
            // Mirrors the heading about a line at 120 degrees: t = 90 gives m = 150, and 360 - 150
            // - 60 is 150 again, up and to the left.
            double m = t + 60.0;
            // True for rightward headings flatter than 30 degrees, which are turned downwards: t =
            // 20 gives 80.
            if (inOpen(m, 0, 90)) sy_ = -1;
            m = 360.0 - m - 60.0;
            if (m > 360) m -= 360;
            m = nudgeMirrorAngle(m);
            setVxFromAngle(m);
            if (inOpen(a, 90, 260)) {
                sx_ = 1;
                vx_ = -std::fabs(vx_);
            }
            if (hasLastBounce_) {
                if (!(lastBounce_.x > centre.x)) {
                    sx_ = 1;
                    vx_ = -std::fabs(vx_);
                } else if (a < 120 || inOpen(a, 300, 360)) {
                    sx_ = 1;
                    vx_ = std::fabs(vx_);
                }
            }
            addPoint(p);
            return Outcome::NextStep;
        }
        misses_ = 0;
        return Outcome::Continue;
    }

    // Carries the shot from cell centre to cell centre along the arrows, moving the target with
    // it, until the next cell is invalid, missing or not empty. Rows grow downwards, so 240 and
    // 300 climb to the left and right. Odd rows sit half a cell further right, hence the parity
    // tests: 240 leads from column 3 of row 4 to column 2 of row 3, but from column 3 of row 5 to
    // column 3 of row 4.
    void followArrowCells(GridIndex start, int direction) {
        addPoint(geo_.cellPosition(start));
        out_.target = start;
        GridIndex cell = start;
        int dir = direction;
        bool stopped = false;
        for (int move = 0; move < AimTracer::kMaxArrowMoves && !stopped; ++move) {
            GridIndex next = cell;
            const bool evenRow = cell.row % 2 == 0;
            switch (dir) {
                case 0: next.col += 1; break;
                case 180: next.col -= 1; break;
                case 240: next.row -= 1; if (evenRow) next.col -= 1; break;
                case 300: next.row -= 1; if (!evenRow) next.col += 1; break;
                default: stopped = true; continue;  // no arrow: the shot rests where it is
            }
            if (!geo_.isValidCell(next)) break;
            const AimCellInfo info = board_.cellInfo(next);
            if (!info.exists || !info.empty) break;
            out_.target = next;
            if (info.arrowDirection != dir) {
                addPoint(geo_.cellPosition(next));
                // Two arrows facing each other would pass the shot back and forth; longer loops
                // are ended by kMaxArrowMoves.
                if ((dir == 0 && info.arrowDirection == 180) || (dir == 180 && info.arrowDirection == 0)) break;
                dir = info.arrowDirection;
            }
            cell = next;
            if (move == AimTracer::kMaxArrowMoves - 1 && out_.target != start) addPoint(geo_.cellPosition(out_.target));
        }
        out_.endPoint = out_.path.back();
    }

    void setAim(float x, float y) {
        vx_ = x;
        vy_ = y;
    }
    void setVxFromAngle(double degrees) {
        // Keeps vy_ and changes only vx_, so vy_ stays positive for the next division. With vy_ =
        // 100, 30 degrees gives about 173; a zero tangent leaves the slope as it was.
        const double tangent = std::tan(degrees / kDegreesPerRadian);
        if (tangent != 0 && std::isfinite(tangent)) vx_ = static_cast<float>(vy_ / tangent);
    }

    const BoardGeometry& geo_;
    // The geometry holds still for one trace, so its row spacing is worked out once, not per step.
    const CellLocator cells_;
    const AimBoard& board_;
    const AimSettings& set_;
    float vx_, vy_;
    AimResult& out_;
    int sx_ = 1, sy_ = 1;
    float ox_ = 0, oy_ = 0;
    float lastMirror_ = -1;
    int misses_ = 0;
    engine::Vec2 lastBounce_{-1, -1};
    bool hasLastBounce_ = false;
    GridIndex infoCell_ = GridIndex::none();
    AimCellInfo info_;
};

}  // namespace

// Unlike the start of a trace, this leaves the path without even the shooter and puts the end
// point off the board.
void AimResult::reset() {
    path.clear();
    pathToLeaf.clear();
    endPoint = {-1000.0f, -100.0f};
    target = GridIndex::none();
    leafStop = GridIndex::none();
    leftBottom = false;
    clearMarks = false;
}

float AimTracer::aimAngle(const engine::Vec2& offset) {
    // Straight up gives -90 + 90 = 0, the offset (1, 1) gives 45 and (-1, 1) gives -45.
    return static_cast<float>(std::atan2(offset.y, offset.x) * -360.0 / 6.283185 + 90.0);
}

bool AimTracer::isValidAim(const engine::Vec2& offset) {
    return offset.y > 0 && std::fabs(aimAngle(offset)) < kMaxAimAngle;
}

void AimTracer::trace(const BoardGeometry& geometry, const AimBoard& board, const AimSettings& settings,
                      const engine::Vec2& aim, AimResult& out) {
    Tracer(geometry, board, settings, aim, out).run();
}

void AimTracer::markReachable(const BoardGeometry& geometry, const AimBoard& board, const engine::Vec2& shooter,
                              float width, std::vector<uint8_t>& reached) {
    // Negative sizes become 0 before the cast to size_t, which would turn them into huge counts.
    const int cols = geometry.cols > 0 ? geometry.cols : 0;
    const int rows = geometry.rows > 0 ? geometry.rows : 0;
    reached.assign(static_cast<size_t>(cols) * static_cast<size_t>(rows), 0);
    if (reached.empty()) return;
    const float ceiling =
        geometry.mode == BoardMode::kRotating ? kRotatingRayCeiling : geometry.ceilingY();
    const CellLocator cells(geometry);
    for (int i = 0; i < 650; ++i) {
        const double b = -65.0 + 0.2 * i;
        // A ray climbs 10 units a step and moves 10 / c sideways: b = 45 gives a step of -10, to
        // the left, and b = 0 a huge tangent and an almost vertical ray.
        const double c = std::tan((b - 90.0) / kDegreesPerRadian);
        const float stepX = static_cast<float>(10.0 / c);
        float x = shooter.x, y = shooter.y;
        float s = 1;
        // The step count limits a ray to 3000 units of climb when neither the ceiling nor a bubble
        // stops it.
        for (int step = 0; step < 300; ++step) {
            x += stepX * s;
            y += 10;
            if (x >= width - kWallInset || x <= kWallInset) {
                s = -s;
                continue;
            }
            if (y >= ceiling) break;
            const GridIndex cell = cells.cellAt({x, y});
            if (!geometry.isValidCell(cell)) continue;
            const AimCellInfo info = board.cellInfo(cell);
            if (!info.exists) continue;
            // Marked before the stop test, so the bubble that blocks the ray counts as reached
            // too.
            reached[static_cast<size_t>(cell.row) * cols + cell.col] = 1;
            if (!info.rayPasses) break;
        }
    }
}

}  // namespace game
