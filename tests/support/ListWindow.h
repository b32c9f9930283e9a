#pragma once
// Which rows of a list show as it scrolls: a table of scroll positions and the rows expected to
// show at each, checked against any list whose rows can be counted and reached by index.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/ScrollView.h"

namespace test_support {

struct ListWindowCase {
    const char* name;
    float scrolled;  // down from the top of the list, set directly (not clamped)
    std::vector<size_t> shown;
};

// first, first + 1, ... last.
inline std::vector<size_t> indexRange(size_t first, size_t last) {
    std::vector<size_t> out;
    for (size_t i = first; i <= last; ++i) out.push_back(i);
    return out;
}

inline void expectRowsShown(engine::ScrollView* list, const std::vector<ListWindowCase>& cases, size_t rows,
                            const std::function<const engine::Node*(size_t)>& rowAt) {
    ASSERT_NE(list, nullptr);
    const float top = list->getContentSize().height - list->getInnerContainerSize().height;
    for (const ListWindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        list->setInnerContainerPosition({0, top + c.scrolled});
        std::vector<size_t> shown;
        for (size_t i = 0; i < rows; ++i)
            if (const engine::Node* row = rowAt(i); row && row->isVisible()) shown.push_back(i);
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace test_support
