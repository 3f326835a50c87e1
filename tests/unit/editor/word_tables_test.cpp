/*
 * Looks up C keywords and library functions and expects the help file's topic numbers. Names must
 * match whole and in their case, so Auto and print have no topic.
 */
#include "editor/word_tables.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

TEST(WordTables, GiveTheHelpFilesTopics) {
    EXPECT_EQ(KeywordTopic("auto"), 14);
    EXPECT_EQ(KeywordTopic("Auto"), std::nullopt);
    const std::pair<const char*, int> topics[] = {
        {"_asm", 2}, {"abs", 3}, {"abort", 4}, {"acos", 5}, {"va_start", 89}};
    for (const auto& [name, topic] : topics) EXPECT_EQ(LibraryTopic(name), topic) << name;
    EXPECT_EQ(LibraryTopic("print"), std::nullopt);
}

}  // namespace
}  // namespace vurl
