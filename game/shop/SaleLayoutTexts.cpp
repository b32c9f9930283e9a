/*
 * Finds the text inside a label node and fills an offer's title, letting the current language
 * choose between a title picture and a localized text.
 */
#include "game/shop/SaleLayoutTexts.h"

#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr int kTitleTextEntry = 22;

}  // namespace

engine::Text* saleLabelText(engine::Node* label) {
    if (auto* text = dynamic_cast<engine::Text*>(label)) return text;
    return textChild(label);
}

void showSaleTitle(engine::Node* panel, int row) {
    engine::Node* title = childByEntry(panel, kTitleTextEntry);
    if (engine::Text* text = saleLabelText(title)) setLocalizedText(text, row);
    // Not every layout has a picture title: looked up without recording a miss.
    engine::Node* picture = panel ? panel->getChildByName(layoutName(LayerPanel::kTitleEntry)) : nullptr;
    // With only one of the two titles in the layout its visibility is left alone, so a sole title
    // is not hidden by the language rule.
    if (!picture || !title) return;
    const bool english = currentLanguage() == 0;
    picture->setVisible(english);
    title->setVisible(!english);
}

}  // namespace game
