/*
 * Checks MailParameters, a list of name=value text entries, and MailHelperArguments, which turns
 * such a list into the mail helper's argument list. The first test traces lookups and changes on
 * one list step by step. The second runs a table of entry lists through MailHelperArguments and
 * compares whole argument vectors.
 */
#include "MailParameters.h"

#include <gtest/gtest.h>

using namespace dravenholm;

// Trace: the list is [Subject=first=part, subject=second, novalue, =nameless]. A value starts
// after the first '=', so the value keeps its own '='. "novalue" has no '=', so it reads as empty.
TEST(MailParameters, LooksNamesUpWithoutCaseAndTakesTheFirstMatch) {
    MailParameters list;
    list.Add(u"Subject=first=part");
    list.Add(u"subject=second");
    list.Add(u"novalue");
    list.Add(u"=nameless");
    EXPECT_EQ(list.Value(u"SUBJECT"), u"first=part");
    EXPECT_EQ(list.Value(u"body"), u"");
    EXPECT_EQ(list.Value(u"novalue"), u"");

    list.SetValue(u"subject", u"new");
    EXPECT_EQ(list.Entries()[0], u"subject=new");
    list.SetValue(u"SUBJECT", u""); // removes the first entry only
    EXPECT_EQ(list.Value(u"subject"), u"second");
    list.SetValue(u"to", u""); // absent and empty: nothing added
    list.SetValue(u"body", u"a\r\nb");
    EXPECT_EQ(list.Value(u"Body"), u"a\r\nb");
    // Count: four entries are added, and SetValue replaces "subject" in place. The removal drops
    // the list to three, and body adds one, giving four.
    EXPECT_EQ(list.Entries().size(), 4u);
}

TEST(MailParameters, HelperArgumentsCarryEachValueAsTheArgumentOfItsOption) {
    struct Case {
        const char* name;
        std::vector<std::u16string> entries;
        std::vector<std::u16string> expected;
    };
    // Each taken value becomes its own argument after its option, so "--help" stays data.
    // Attachments are read from index 0 up and stop at the first empty or missing index, so
    // attachment2 is never reached.
    const Case cases[] = {
        {"empty list", {}, {u"--utf8"}},
        {"the log command's list",
         {u"subject=DRAVENHOLM - Results Log", u"body=\r\rline; $(rm -rf ~) \"q\""},
         {u"--utf8", u"--subject", u"DRAVENHOLM - Results Log", u"--body",
          u"\r\rline; $(rm -rf ~) \"q\""}},
        {"recipient that looks like an option",
         {u"to=--help", u"subject=s"},
         {u"--utf8", u"--to", u"--help", u"--subject", u"s"}},
        {"attachments stop at the first missing index",
         {u"attachment0=/tmp/a.txt", u"attachment2=/tmp/c.txt", u"ATTACHMENT1="},
         {u"--utf8", u"--attach", u"/tmp/a.txt"}},
        {"two attachments in index order",
         {u"attachment1=/tmp/b", u"attachment0=/tmp/a"},
         {u"--utf8", u"--attach", u"/tmp/a", u"--attach", u"/tmp/b"}},
        {"empty values are not taken", {u"subject=", u"body="}, {u"--utf8"}},
        {"NUL cannot travel in an argument",
         {std::u16string(u"body=a\0b", 8)},
         {u"--utf8", u"--body", u"ab"}},
        {"other names are ignored", {u"cc=x@y", u"from=z"}, {u"--utf8"}},
    };
    for (const auto& c : cases) {
        MailParameters list;
        for (const auto& entry : c.entries)
            list.Add(entry);
        EXPECT_EQ(MailHelperArguments(list), c.expected) << c.name;
    }
}
