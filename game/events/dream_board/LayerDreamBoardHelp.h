#pragma once
// How the dream board plays, in three lines under its title: tickets from won levels, dice
// thrown along the thirty squares, money filling the meter. It changes nothing stored; its close
// button closes it. The board and its map open it over themselves.
//
// Layout (layout-name entry kLayoutEntry): under the panel, the title ("Text" of entry 22), the
// three lines (the "Text" of entries 87, 88 and 89, each beside a picture) and the close button
// (entry 5).
#include "game/ui/LayerPanel.h"

namespace game {

class LayerDreamBoardHelp : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 600;
    static constexpr const char* kNodeName = "LayerDreamBoardHelp";
    static constexpr int kZOrder = 2;
    static constexpr int kOpenLastFrame = 108;
    static constexpr int kCloseFirstFrame = 120;
    static constexpr int kCloseLastFrame = 140;
    static constexpr int kTitleRow = 480;
    static constexpr int kFirstLineRow = 481;
    static constexpr int kLines = 3;
    static constexpr int kLinesPerText = 3;

    ENGINE_CREATE_FUNC(LayerDreamBoardHelp)
    bool init() override;
    const char* typeName() const override { return "LayerDreamBoardHelp"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
