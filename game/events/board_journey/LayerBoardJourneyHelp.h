#pragma once
// The journey's three read-only pages: how the map plays (LayerBoardJourneyHelp), how the
// buildings are raised (LayerBoardJourneyBuildHelp), and the notice that the task ran out and a
// new one was drawn (LayerBoardJourneyTaskExpired). They show rows of the journey's table beside
// their pictures and close on their buttons; they change nothing stored. They sit over the
// journey's other screens on a darker dimmer than the common panels, and leave by their own
// closing frames.
//
// Layout (layout-name entries): the page's layout; under its panel (entry 4 of entry 3) the
// picture title (17) and the text title ("Text" of 22), the lines (87, 88, 89 on the help pages;
// 1411 and 1412 on the notice) and the close button (5); the notice also has its button (77,
// with its "Text") and a close button (5) on entry 3.
#include <string>

#include "game/ui/LayerPanel.h"

namespace game {

class LayerBoardJourneyPage : public LayerPanel {
public:
    static constexpr int kOpenLastFrame = 108;
    static constexpr int kCloseFirstFrame = 120;
    static constexpr int kCloseLastFrame = 140;
    static constexpr int kDimOpacity = 250;
    static constexpr int kPictureTitleEntry = 17;
    static constexpr int kTextTitleEntry = 22;
    // The language whose title is drawn as a picture.
    static constexpr int kPictureTitleLanguage = 0;

    struct Line {
        int entry;
        int row;
        int lines;
    };
    struct Shape {
        int openLastFrame;
        int titleRow;
        // True: the title is the picture in kPictureTitleLanguage and the text elsewhere; false:
        // the text title is set in every language, the layout's visibility kept.
        bool pictureTitle;
        Line texts[3];
        int textCount;
        // Where the close button sits: in the panel, or on entry 3 beside it.
        bool closeInPanel;
    };

    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

protected:
    // The page from its layout `file`.
    bool openPage(const std::string& file, const Shape& shape);
    // Runs just before the page goes.
    virtual void onLeaving() {}
};

class LayerBoardJourneyHelp : public LayerBoardJourneyPage {
public:
    static constexpr int kLayoutEntry = 1261;
    ENGINE_CREATE_FUNC(LayerBoardJourneyHelp)
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourneyHelp"; }
};

class LayerBoardJourneyBuildHelp : public LayerBoardJourneyPage {
public:
    static constexpr int kLayoutEntry = 1393;
    ENGINE_CREATE_FUNC(LayerBoardJourneyBuildHelp)
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourneyBuildHelp"; }
};

class LayerBoardJourneyTaskExpired : public LayerBoardJourneyPage {
public:
    static constexpr int kLayoutEntry = 1403;
    static constexpr int kOpenLastFrame = 20;
    static constexpr int kOkButtonEntry = 77;
    static constexpr int kOkRow = 63;
    static constexpr const char* kLeaveSound = "kvx_rul_patient";
    ENGINE_CREATE_FUNC(LayerBoardJourneyTaskExpired)
    bool init() override;
    const char* typeName() const override { return "LayerBoardJourneyTaskExpired"; }

protected:
    void onLeaving() override;
};

namespace journey {
// The task-expired notice over `host`, once.
engine::Node* openTaskExpiredNotice(engine::Node& host);
}  // namespace journey

}  // namespace game
