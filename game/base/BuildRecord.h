#pragma once
// The record of room building (stored "build_config"): 37 integers joined by "*". Slot 0 is
// the area being furnished, slot 1 whether the area's guide was shown, slots 2..20 the 19
// items of area 0, slots 21..35 the 15 items of area 1, slot 36 whether the lobby's
// build-button guide was shown. An item slot holds 0 (not built), 1 (paid, default look) or
// its confirmed style + 1; it counts as built from 1 on.
//
// Loading is the stored lists' rule (ConfigList): a list of fewer than two parts reads as all
// zeros, each part is read as its leading decimal integer (0 when it has none, saturating at
// the int range) and a short list is padded with zeros. A longer list keeps its first 37
// values: those are the slots the game knows, so a damaged tail neither shifts nor loses
// them, and the tail is gone from the store at the next save. Out-of-range slots read as 0
// and are never written, so a caller's bad index cannot touch the store.
#include <vector>

namespace game {

class BuildRecord {
public:
    static constexpr const char* kKey = "build_config";
    static constexpr int kSlots = 37;
    static constexpr int kAreaSlot = 0;
    static constexpr int kAreaGuideSlot = 1;
    static constexpr int kButtonGuideSlot = 36;
    static constexpr int kAreas = 2;
    static constexpr int kFirstItemSlot[kAreas] = {2, 21};
    static constexpr int kItemCount[kAreas] = {19, 15};

    // The stored record (all zeros when none is stored or it cannot be read).
    static BuildRecord load();
    void save() const;

    int slot(int index) const;
    void setSlot(int index, int value);
    // The slot of an item of an area, -1 for an area or item that does not exist.
    static int itemSlot(int area, int item);
    // Built items of area 0 (slots 2..20) or, for any other area, of area 1 (slots 21..35).
    int countBuiltItems(int area) const;
    // The area being furnished: slot 0 held to 0..1, so a damaged value still names an area.
    int currentArea() const;

    const std::vector<int>& values() const { return values_; }

private:
    BuildRecord() : values_(kSlots, 0) {}
    std::vector<int> values_;
};

}  // namespace game
