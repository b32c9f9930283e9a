#include "game/building/BuildingFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/building/BuildProgress.h"
#include "game/building/LayerBuildArea.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

constexpr const char* kName = "building";
// Asked after the villa: the area shows whenever the villa does not.
constexpr int kSceneryRank = 10;
constexpr int kButtonGuideRank = 230;

NodeBuildButton* buildButtonIn(engine::Node& lobby) {
    for (engine::Node* child : lobby.getChildren())
        if (auto* button = dynamic_cast<NodeBuildButton*>(child)) return button;
    return nullptr;
}

// The guide over the build button, while the area shows (its button is in the lobby's build
// slot) and an item or more can be bought. Asking the registry which scenery shows would decide
// it afresh, and the villa's decision takes the room the overview asked for as it decides.
bool showButtonGuide(engine::Node& lobby) {
    if (!LayerBuildArea::isButtonGuideDue()) return false;
    NodeBuildButton* button = buildButtonIn(lobby);
    LayerTutorialGuide* guide = LayerTutorialGuide::instance;
    return button && guide && guide->tryBuildButtonGuide(button->layoutNode());
}

engine::Node* bindButton(engine::Node& slot, engine::Node& lobby) {
    NodeBuildButton* button = NodeBuildButton::create();
    if (button) button->attachToLayout(&slot, &lobby);
    return button;
}

LayerBuildArea* areaOf(engine::Node& layer) { return dynamic_cast<LayerBuildArea*>(&layer); }

}  // namespace

void registerBuilding() {
    FeatureDescriptor d;
    d.name = kName;
    d.kind = FeatureKind::lobbyPanel;
    ArrivalCandidate guide;
    guide.name = "build-button guide";
    guide.rank = kButtonGuideRank;
    guide.notAtLaunch = false;
    guide.isDueIn = &showButtonGuide;
    d.arrivals = {guide};
    LobbyScenery& scenery = d.scenery;
    scenery.rank = kSceneryRank;
    scenery.createLayer = [] { return static_cast<engine::Node*>(LayerBuildArea::create()); };
    scenery.bindSlot = &bindButton;
    scenery.refreshSlot = [](engine::Node& controller) {
        if (auto* button = dynamic_cast<NodeBuildButton*>(&controller)) button->refreshView();
    };
    scenery.enterBuildMode = [](engine::Node& layer) {
        if (LayerBuildArea* area = areaOf(layer)) area->enterEditing();
    };
    scenery.leaveBuildMode = [](engine::Node& layer) {
        if (LayerBuildArea* area = areaOf(layer)) area->leaveEditing();
    };
    FeatureRegistry::add(d);
    // The guides only ever mark themselves shown; any value written counts as shown.
    guideFeatureLinks().buildButtonGuideShown = {[] { return BuildProgress::isButtonGuideShown() ? 1 : 0; },
                                                 [](int) { BuildProgress::setButtonGuideShown(); }};
    guideFeatureLinks().buildAreaGuideShown = {[] { return BuildProgress::isAreaGuideShown() ? 1 : 0; },
                                               [](int) { BuildProgress::setAreaGuideShown(); }};
}

}  // namespace game
