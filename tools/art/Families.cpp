#include "tools/art/Families.h"

#include "tools/art/families/FamilyList.h"

namespace art {

const std::vector<Family>& families() {
    static const std::vector<Family> list = {
        {"bubbles", bubbleFamily},
        {"board", boardFamily},
        {"backgrounds", backgroundFamily},
    };
    return list;
}

}  // namespace art
