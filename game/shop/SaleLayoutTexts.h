#pragma once
// What the offer panels and the complete popup share: a label that is a text itself or holds
// one as its "Text" child, and the title rule (picture 17 for English, text 22 for the others).
namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

engine::Text* saleLabelText(engine::Node* label);
// Shows `row` in text title 22 of `panel`; with a picture title 17 in the panel, only one of
// the two shows.
void showSaleTitle(engine::Node* panel, int row);

}  // namespace game
