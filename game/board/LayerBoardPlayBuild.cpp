// The board build of the gameplay layer: grid size, board nodes, the cells of each level
// format, the top band, the slide-in, the event tickets and the replay color tuning.
#include <algorithm>
#include <iterator>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/TicketFeatures.h"
#include "game/board/BoardBuildRules.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/level/LevelDataStore.h"

namespace game {

namespace {
constexpr int kParkLayoutEntry = 1598;
constexpr int kParkPandaEntry = 1614;
constexpr int kParkCloudEntry = 1615;
// A board the level data cannot describe is built this wide, and empty.
constexpr int kFallbackColumns = 11;

Bubble* plainFallback(BubbleColors color) { return ColorBubble::create(color); }
}  // namespace

// Builds the board in a fixed order: geometry, nodes, cells, positions, then tickets and color
// tuning. The last two work on finished bubbles, so they have to follow buildCells.
void LayerBoardPlay::buildBoard() {
    const int format = LevelDataStore::levelFormat();
    int rowCount = format == LevelDataStore::kFormatKeyword ? static_cast<int>(LevelDataStore::bubbles.size())
                                                             : LevelDataStore::cy;
    int colCount = LevelDataStore::cx;
    // In this format the first line sets the width: longer lines are cut to it and shorter ones
    // are padded in buildCells.
    if (format == LevelDataStore::kFormatKeyword)
        colCount = LevelDataStore::bubbles.empty() ? 0 : static_cast<int>(LevelDataStore::bubbles.front().size());
    // A size outside these limits leads to 11 columns and no rows; buildCells is then skipped and
    // the starting count remains 0.
    const bool usable = colCount >= 1 && colCount <= kMaxLevelColumns && rowCount >= 1 && rowCount <= kMaxLevelRows;
    if (!usable) {
        colCount = kFallbackColumns;
        rowCount = 0;
    }

    // Starts from default geometry, so no value of an earlier board carries over.
    geometry = BoardGeometry{};
    geometry.setColumns(colCount, visibleSize.width > 0 ? visibleSize.width : 720.0f);
    geometry.screenHeight = visibleSize.height > 0 ? visibleSize.height : 1280.0f;
    geometry.rows = rowCount;
    geometry.mode = LevelDataStore::mode;
    // Clamped to the settled row count: a start line of 9 on a board of 5 rows becomes 5. The
    // visible row limit below adds this value, so it must come first.
    geometry.startLine = std::clamp(LevelDataStore::startLine, 0, std::max(rowCount, 0));
    geometry.visibleRowLimit = BoardBuildRules::visibleRows(colCount, isTallScreen()) + geometry.startLine;
    bubbleDiameter = geometry.diameter();
    bubbleScale = geometry.bubbleScale();
    board.clear();
    rotationCentre = nullptr;
    rotationCentreCell = GridIndex::none();
    Bubble::resetGroupColorMemory();

    boardNode = engine::Node::create();
    addChild(boardNode);
    underlayNode = engine::Node::create();
    bottomLayerNode = engine::Node::create();
    topLayerNode = engine::Node::create();
    overlayNode = engine::Node::create();
    // The z-orders fix the stacking: the underlay is lowest, the top layer and the top band are at
    // 10, and the overlay is above them at 12. The aim display is added at 6, between the bottom
    // and top layers.
    boardNode->addChild(underlayNode, -100);
    boardNode->addChild(bottomLayerNode, 0);
    boardNode->addChild(topLayerNode, 10);
    boardNode->addChild(overlayNode, 12);
    // These roots are static and shared by all bubbles, so they are set before buildCells creates
    // the first one.
    Bubble::nodeBottomRoot = bottomLayerNode;
    Bubble::nodeTopRoot = topLayerNode;

    // Except on level 1, the board waits 0.3 seconds and then slides for 1.2, coming to rest after
    // 1.5. Bubbles are children of boardNode and move along, so their own positions need no
    // change.
    if (level != 1) {
        boardNode->setPosition(0, BoardBuildRules::slideStartY(bubbleDiameter, rows, geometry.screenHeight));
        boardNode->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.3),
            engine::EaseSineOut::create(engine::MoveTo::create(1.2, engine::Vec2(0, 0)))));
    }

    screen_->setStartingBubbleCount(0);
    if (usable) buildCells();
    collectTargetBubbles();
    createTopBand();
    // Positions are assigned in one pass after all cells exist and a possible rotation centre is
    // known.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = bubbleAt({c, r})) b->setPosition(cellPosition({c, r}));
    if (LevelDataStore::mode != BoardMode::kBoss) placeEventTickets();
    pendingFlyers.clear();
    pendingFlyerTargets.clear();
    tuneColorsForDifficulty();
}

// Creates the bubbles from whichever format the level uses, fills the gaps with empty cells and
// reports how many non-empty bubbles the board starts with.
void LayerBoardPlay::buildCells() {
    const int format = LevelDataStore::levelFormat();
    board.assign(static_cast<size_t>(rows), std::vector<BubbleRef>(static_cast<size_t>(cols)));
    // Shared by all formats: ignores a null bubble or a cell outside the grid, and keeps the
    // bubble's row and column in step with its slot.
    auto store = [this](GridIndex cell, Bubble* b) {
        if (!b || !geometry.inStorage(cell)) return;
        b->setScale(bubbleScale);
        b->column = cell.col;
        b->row = cell.row;
        BubbleRef& slot = board[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
        // A second record for one cell replaces the first.
        if (slot) slot->removeFromParent();
        boardNode->addChild(b);
        slot = b;
    };

    if (format == LevelDataStore::kFormatKeyword) {
        const auto& codes = LevelDataStore::bubbles;
        const auto& extras = LevelDataStore::bubbleExtras;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const auto& line = codes[static_cast<size_t>(r)];
                // Short lines are padded with empty cells.
                const int code = c < static_cast<int>(line.size()) ? line[static_cast<size_t>(c)] : 0;
                // The extras may have fewer rows or shorter lines than the codes; a missing one
                // counts as 0.
                int extra = 0;
                if (static_cast<size_t>(r) < extras.size() && static_cast<size_t>(c) < extras[static_cast<size_t>(r)].size())
                    extra = extras[static_cast<size_t>(r)][static_cast<size_t>(c)];
                Bubble* b = Bubble::createFromCellCode(code, extra, c, r);
                // A code that yields no bubble becomes an empty cell, so the slot is still filled.
                if (!b) b = Bubble::createFromCellCode(0, 0, c, r);
                store({c, r}, b);
            }
    } else if (format == LevelDataStore::kFormatJson || format == LevelDataStore::kFormatXml) {
        for (const BubbleConfigData& cell : LevelDataStore::bubbleCoinfigDatas) {
            const GridIndex at{cell.column, cell.row};
            // Tested before creation, so no bubble is made for a record outside the grid.
            if (!geometry.inStorage(at)) continue;
            Bubble* b = Bubble::createFromConfig(cell);
            // A record that yields no bubble keeps its place and color as a plain color bubble.
            if (!b) b = plainFallback(cell.color);
            store(at, b);
            // The villain becomes the centre the board turns around, with angle and speed starting
            // at 0. If there are several, the last record wins.
            if (b && b->type == BubbleKind::kVillain) {
                rotationAngle = 0;
                rotationSpeed = 0;
                rotationCentre = b;
                rotationCentreCell = at;
                b->setPosition(unrotatedCellPosition(at));
            }
        }
    } else {
        for (const BubbleData& d : LevelDataStore::bubbleDatas) {
            // These formats count rows from the bottom.
            const GridIndex at{d.grid_x, rows - 1 - d.grid_y};
            if (!geometry.inStorage(at)) continue;
            store(at, Bubble::createFromLevelRecord(d.typeID, d.normalBubbleSubType, d.dataValue, d.overlays,
                                                    d.randomBubbleId, at.col, at.row));
        }
    }
    int starting = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            BubbleRef& slot = board[static_cast<size_t>(r)][static_cast<size_t>(c)];
            // Records may leave cells out, so gaps are filled only after all of them are stored. A
            // filled gap is not counted, as the count applies only to slots that already held a
            // bubble.
            if (!slot) store({c, r}, Bubble::createFromCellCode(0, 0, c, r));
            else if (!slot->isEmpty()) ++starting;
        }
    screen_->setStartingBubbleCount(starting);
}

// Reads the finished grid, so it has to run after buildCells; emptying the list first lets it run
// again without duplicates.
void LayerBoardPlay::collectTargetBubbles() {
    targetBubbles.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (Bubble* b = bubbleAt({c, r}); b && b->type == BubbleKind::kMirrorBoss) targetBubbles.emplace_back(b);
}

void LayerBoardPlay::createTopBand() {
    if (LevelDataStore::mode == BoardMode::kWalkingPath) {
        topBand = engine::LayoutReader::createNode(layoutName(kParkLayoutEntry));
        // The skeletons below need a parent, so a bare node replaces a layout that does not load.
        if (!topBand) topBand = engine::Node::create();
        if (auto* cloud = engine::SkeletonNode::create("sus_young/sus_persistence/ParkCloud.skel",
                                                       "sus_young/sus_persistence/ParkCloud.atlas", 1.0f)) {
            cloud->setAnimation(0, "cloud_idle", true);
            // Named after its layout entry, so it can be looked up by that name.
            topBand->addChild(cloud, 0, layoutName(kParkCloudEntry));
        }
        if (auto* panda = engine::SkeletonNode::create("sus_young/sus_persistence/ParkPanda.skel",
                                                       "sus_young/sus_persistence/ParkPanda.atlas", 1.0f)) {
            panda->setPosition(0, 70);
            panda->setAnimation(0, "bigpanda_idle", true);
            topBand->addChild(panda, 0, layoutName(kParkPandaEntry));
        }
        if (engine::Sprite* path = engine::Sprite::create("zoo/writingbrush/digi_motorbike.png")) {
            const bool tall = isTallScreen();
            float y = tall ? 602.0f : 480.0f;
            // The height depends on both screen and width: on a tall screen 11 columns give 544,
            // other widths 602.
            if (cols == 11) y = tall ? 544.0f : 437.0f;
            path->setPosition(360, y);
            boardNode->addChild(path);
        }
    } else {
        topBand = engine::Sprite::createWithSpriteFrameName(cols == 12 ? "zoo/writingbrush/band_off.png"
                                                                       : "zoo/writingbrush/band_exam.png");
    }
    if (topBand) boardNode->addChild(topBand, 10);
}

void LayerBoardPlay::placeEventTickets() {
    for (const FeatureDescriptor* feature : ticketFeatures(&FeatureDescriptor::Tickets::bubbleOrder)) {
        const FeatureDescriptor::Tickets& tickets = feature->tickets;
        if (!tickets.bubbleTickets || !tickets.remainingSeconds || tickets.remainingSeconds() <= 0) continue;
        int placed = 0;
        // Two limits end the loop: enough placements, or too many tries. A pick that is not a
        // plain color bubble uses up a try, so a board with few of them cannot keep the loop
        // running.
        for (int attempt = 0; attempt < BoardBuildRules::kTicketTries && placed < BoardBuildRules::kTicketPlacements;
             ++attempt) {
            auto* b = dynamic_cast<ColorBubble*>(pickRandomPlainBubble(false));
            if (!b || !b->isPlain()) continue;
            // One random number is drawn per placement, so rejected picks take none at this point.
            b->setTicketsOn(tickets.bubbleCard, tickets.bubbleTickets(nextRandom()));
            b->refreshView();
            ++placed;
        }
    }
}

// Sends the tickets on a leaving bubble to the screen, one flight per feature, and removes them
// from the bubble.
void LayerBoardPlay::flyEventTicket(Bubble* b) {
    if (!b || !b->isActiveColorBubble()) return;
    ColorBubble* bubble = b->asColorBubble();
    if (!bubble) return;
    // Nearly every bubble that leaves carries no tickets: then no feature has any to fly in.
    const bool carriesTickets = std::any_of(std::begin(bubble->ticketsByCard), std::end(bubble->ticketsByCard),
                                            [](int n) { return n > 0; });
    if (carriesTickets) {
        // Taken in world coordinates, as the board node itself may still be moving.
        const engine::Vec2 from = bubble->getWorldPosition();
        for (const FeatureDescriptor* feature : ticketFeatures(&FeatureDescriptor::Tickets::bubbleOrder)) {
            const FeatureDescriptor::Tickets& tickets = feature->tickets;
            if (!tickets.bubbleTickets) continue;
            const int carried = bubble->ticketsOn(tickets.bubbleCard);
            if (carried <= 0) continue;
            screen().flyTicketsIn(tickets.channel, from, carried);
            // Reset after the flight starts, so a second call for the same bubble does not send
            // these tickets again.
            bubble->setTicketsOn(tickets.bubbleCard, 0);
        }
    }
    bubble->refreshView();
}

void LayerBoardPlay::tuneColorsForDifficulty() {
    const int difficulty = LevelDataStore::difficulty;
    if (!BoardBuildRules::tunesColors(levelPlayTimes, difficulty)) return;
    clearAllMarks();
    // A percentage compared with a roll from 0 to 99: at 30, rolls 0 to 29 recolor the bubble.
    // Values from -98 to 0 still draw random numbers but change nothing, while lower ones end the
    // method before any draw.
    const int p = BoardBuildRules::colorTuningChance(level, levelPlayTimes, difficulty);
    if (p < -98) return;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto* b = dynamic_cast<ColorBubble*>(bubbleAt({c, r}));
            if (!b || !b->hasTop(BubbleTopKind::RandomColor)) continue;
            if (nonNegativeModulo(nextRandom(), 100) >= p) continue;
            const BubbleColors f = mostFrequentColor(neighbourCells({c, r}));
            // Nothing changes when the neighbours give no color, or when their most frequent one
            // already equals color2.
            if (f == BubbleColors::None || f == b->color2) continue;
            b->setColor(f);
            b->refreshView();
        }
    clearAllMarks();
}

// Collects the colors of the non-empty bubbles among the given cells, skipping invalid ones; how a
// tie is settled is up to BoardBuildRules.
BubbleColors LayerBoardPlay::mostFrequentColor(const std::vector<GridIndex>& cells) const {
    std::vector<BubbleColors> colors;
    colors.reserve(cells.size());
    for (const GridIndex& cell : cells) {
        if (!isValidCell(cell)) continue;
        const Bubble* b = bubbleAt(cell);
        if (b && !b->isEmpty()) colors.push_back(b->color());
    }
    return BoardBuildRules::mostFrequentColor(colors);
}

}  // namespace game
