/*
 * Checks that WithDefaultExtension appends .DRVH only to a file name with no extension of its own;
 * a dot in a folder name does not count, and an empty name stays empty.
 */
#include "LogFileFormat.h"

#include <gtest/gtest.h>

#include <utility>

using namespace dravenholm::resultslog;

TEST(LogFileFormat, AddsTheDefaultExtensionOnlyToANameWithoutOne) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"/tmp/log", u"/tmp/log.DRVH"},
        {u"/tmp/log.DRVH", u"/tmp/log.DRVH"},
        {u"/tmp/log.txt", u"/tmp/log.txt"},
        {u"/tmp/my.folder/log", u"/tmp/my.folder/log.DRVH"},
        {u"", u""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(WithDefaultExtension(name), expected);
}
