/*
 * Holds the table that ties each family's manifest name to the function making its pictures, built
 * on the first call and shared afterwards.
 */
#include "tools/art/Families.h"

#include "tools/art/families/FamilyList.h"

namespace art {

const std::vector<Family>& families() {
    static const std::vector<Family> list = {
        {"bubbles", bubbleFamily},
        {"bubble_kinds", bubbleKindFamily},
        {"board", boardFamily},
        {"board_marks", boardMarkFamily},
        {"board_aim", boardAimFamily},
        {"die", dieFamily},
        {"backgrounds", backgroundFamily},
    };
    return list;
}

}  // namespace art
