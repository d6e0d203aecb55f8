/*
 * Checks eng::TextList against plain vectors of strings: what is pushed must read back the same by
 * index, by iterator and by comparison. The tests fill a list with listOf, change it, and turn it
 * back into a vector with copyOut to compare. Each change is followed by another push_back, since
 * a list that was cut or cleared must stay usable.
 */
#include "eng/TextList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

eng::TextList listOf(const std::vector<std::string>& items) {
    eng::TextList l;
    for (const std::string& s : items) l.push_back(s);
    return l;
}

// Builds each string from what the iterator yields, so every comparison through it also tests
// iteration.
std::vector<std::string> copyOut(const eng::TextList& l) { return std::vector<std::string>(l.begin(), l.end()); }

TEST(TextListTest, ItemsReadBackWholeIncludingEmptyAndLongOnes) {
    const std::string longOne(300, 'x');
    const std::vector<std::string> items = {"playEffect music/ef_ui_button.mp3 loop=0 id=1", "", "a", longOne, "b c"};
    const eng::TextList l = listOf(items);
    ASSERT_EQ(l.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(l[i], items[i]) << i;
    EXPECT_EQ(l.front(), items.front());
    EXPECT_EQ(l.back(), "b c");
    EXPECT_EQ(copyOut(l), items);
    EXPECT_TRUE(l == items);
    // A vector that matches but is one item shorter must not count as equal.
    EXPECT_FALSE(l == std::vector<std::string>(items.begin(), items.end() - 1));
    std::vector<std::string> changed = items;
    changed[1] = "-";
    EXPECT_TRUE(l != changed);   // an empty item is not equal to any other
}

TEST(TextListTest, DropFrontKeepsTheNewestInOrder) {
    struct Case {
        size_t drop;
        std::vector<std::string> left;
    };
    const std::vector<std::string> items = {"one", "", "three", "four", "five"};
    // Dropping 1 puts the empty item in front; 5 is the exact size, and 9 goes past it and just
    // empties the list.
    for (const Case& c : std::vector<Case>{{0, items},
                                           {1, {"", "three", "four", "five"}},
                                           {2, {"three", "four", "five"}},
                                           {4, {"five"}},
                                           {5, {}},
                                           {9, {}}}) {
        eng::TextList l = listOf(items);
        l.dropFront(c.drop);
        EXPECT_EQ(copyOut(l), c.left) << "drop " << c.drop;
        l.push_back("six");   // the list keeps working after the cut
        EXPECT_EQ(l.back(), "six");
        EXPECT_EQ(l.size(), c.left.size() + 1);
        // After a full drop there is no old front item to compare with.
        if (!c.left.empty()) {
            EXPECT_EQ(l.front(), c.left.front());
        }
    }
}

TEST(TextListTest, IteratesBackwardsAndClears) {
    eng::TextList l = listOf({"playMusic a loop=1", "stopMusic release=0", "playMusic b loop=0"});
    std::string lastPlay;
    // Walks from the newest item, so the first match is the latest play. rfind with position 0 is
    // a prefix test.
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if (it->rfind("playMusic ", 0) == 0) {
            lastPlay = std::string(*it);
            break;
        }
    EXPECT_EQ(lastPlay, "playMusic b loop=0");
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](std::string_view s) { return s.rfind("play", 0) == 0; }), 2);
    EXPECT_EQ(l.end() - l.begin(), 3);
    l.clear();
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(l.begin(), l.end());
    l.push_back("again");
    EXPECT_EQ(copyOut(l), std::vector<std::string>{"again"});
}

}  // namespace
