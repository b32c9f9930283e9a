#pragma once
// The mailbox popup, opened by the settings panel: a scrolling list of the mails (NodeMailRow),
// the selected mail's title and coins, and a claim button (unread mails) or a delete button
// with the claimed mark (read ones); an empty list shows its own panel instead.
//
// A claim is paid by MailList::claim before anything moves; the coins then only fly to the
// coin widget of the screen below (the lobby), or nowhere when that screen has none (inside
// a level).
//
// Layout (layout-name entries): root 0; the panel is entry 4 of entry 3 with the close button
// (5, tag 0), the title ("Text" of 17), the empty-list panel 6 with its text 8, and the list
// panel 7 holding its heading 9, the scroll list 10, the detail's title 11, claimed mark 12,
// value 13, claimed note ("Text" of 14), the claim button 15 (tag 1, "Text") and the delete
// button 16 (tag 2).
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/LayerPanel.h"
#include "game/ui/PanelDirectory.h"

namespace game {

class NodeMailRow;

class LayerMailbox : public LayerPanel {
public:
    // The node name the settings panel adds it under.
    static constexpr const char* kNodeName = kMailboxNodeName;
    static constexpr int kLayoutEntry = 0;
    static constexpr int kClaimTag = 1;
    static constexpr int kDeleteTag = 2;

    // Rows are drawn at this scale, this far apart (before scaling); the list scrolls once
    // they reach past its window (five whole rows).
    static constexpr float kRowScale = 0.83f;
    static constexpr float kRowPitch = 110.0f;

    // The rank as the detail's title shows it between its two texts: an English ordinal
    // ("1st ") in English, the number and a blank in the other languages.
    static std::string rankText(int rank, int language);

    ENGINE_CREATE_FUNC(LayerMailbox)
    bool init() override;
    const char* typeName() const override { return "LayerMailbox"; }

    void refreshView();
    // Selects mail `index` (out of range: an empty detail) and refreshes.
    void select(int index);
    int selectedIndex() const { return selected_; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Node* emptyPanel() const { return empty_; }
    engine::Node* listPanel() const { return listPanel_; }
    engine::ScrollView* list() const { return list_; }
    const std::vector<NodeMailRow*>& rows() const { return rows_; }
    engine::Text* detailTitle() const { return title_; }
    engine::Text* valueText() const { return value_; }
    engine::Widget* claimButton() const { return claim_; }
    engine::Widget* deleteButton() const { return delete_; }
    engine::Node* claimedMark() const { return claimed_; }

private:
    void rebuildRows();
    void showRowsInWindow();
    void claimSelected();
    void deleteSelected();

    int selected_ = 0;
    bool deleteGuarded_ = false;
    engine::Node* empty_ = nullptr;
    engine::Node* listPanel_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Node* claimed_ = nullptr;
    engine::Text* value_ = nullptr;
    engine::Node* claimedNote_ = nullptr;
    engine::Widget* claim_ = nullptr;
    engine::Widget* delete_ = nullptr;
    std::vector<NodeMailRow*> rows_;
};

}  // namespace game
