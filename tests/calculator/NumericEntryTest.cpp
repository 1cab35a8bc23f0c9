#include "NumericEntry.h"

#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <string>

using namespace dravenholm;

namespace {

std::string narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

struct FilterCase {
    char16_t separator;
    const char16_t* text;
    int caret;
    char16_t key;
    bool allowMinus;
    int pre;
    int post;
    KeyRefusal expected;
};

} // namespace

TEST(NumericEntry, FilterNumericKey) {
    using R = KeyRefusal;
    const FilterCase cases[] = {
        // The key class: editing keys pass, everything outside is refused without a word.
        {u'.', u"12", 2, u'\b', false, 12, 8, R::None},
        {u'.', u"12", 2, u'\t', false, 12, 8, R::None},
        {u'.', u"12", 2, u'\r', false, 12, 8, R::None},
        {u'.', u"12", 2, u'7', false, 12, 8, R::None},
        {u'.', u"12", 2, u'a', false, 12, 8, R::Silent},
        {u'.', u"12", 2, u' ', false, 12, 8, R::Silent},
        {u'.', u"12", 2, u'+', false, 12, 8, R::Silent},
        {u'.', u"12", 2, u'E', false, 12, 8, R::Silent},
        {u'.', u"12", 2, 0x03, false, 12, 8, R::Silent},   // Ctrl+C
        {u'.', u"12", 2, 0x16, false, 12, 8, R::Silent},   // Ctrl+V
        {u'.', u"12", 2, 0x18, false, 12, 8, R::Silent},   // Ctrl+X
        {u'.', u"12", 2, 0x1B, false, 12, 8, R::Silent},   // Esc
        {u'.', u"12", 2, 0x0661, false, 12, 8, R::Silent}, // an Arabic-Indic digit
        // Only the locale separator is a separator, and only once.
        {u'.', u"3", 1, u',', false, 12, 8, R::Silent},
        {u'.', u"3", 1, u'.', false, 12, 8, R::None},
        {u',', u"3", 1, u'.', false, 12, 8, R::Silent},
        {u',', u"3", 1, u',', false, 12, 8, R::None},
        {u'.', u"3.5", 1, u'.', false, 12, 8, R::Silent},
        {u',', u"3,5", 3, u',', false, 12, 8, R::Silent},
        // Minus only when allowed, at any place, once.
        {u'.', u"12", 0, u'-', false, 12, 10, R::Silent},
        {u'.', u"12", 0, u'-', true, 12, 10, R::None},
        {u'.', u"12", 1, u'-', true, 12, 10, R::None},
        {u'.', u"-12", 3, u'-', true, 12, 10, R::Silent},
        // Pre-decimal limit: 12 digits, caret at the end.
        {u'.', u"123456789012", 12, u'1', false, 12, 8, R::PreDecimalLimit},
        {u'.', u"12345678901", 11, u'1', false, 12, 8, R::None},
        // A minus sign counts as a pre-decimal character.
        {u'.', u"-12345678901", 12, u'1', true, 12, 10, R::PreDecimalLimit},
        {u'.', u"-12345678901", 0, u'1', true, 12, 10, R::PreDecimalLimit},
        // 16 digits set by other means: only carets behind the limit are let through.
        {u'.', u"1234567890123456", 12, u'1', false, 12, 10, R::PreDecimalLimit},
        {u'.', u"1234567890123456", 13, u'1', false, 12, 10, R::None},
        {u'.', u"1234567890123456", 16, u'1', false, 12, 10, R::None},
        // Post-decimal limit: one digit, separator, 8 digits.
        {u'.', u"1.12345678", 10, u'9', false, 12, 8, R::PostDecimalLimit},
        {u'.', u"1.12345678", 2, u'9', false, 12, 8, R::PostDecimalLimit},
        {u'.', u"1.12345678", 1, u'9', false, 12, 8, R::None},
        {u'.', u"1.12345678", 0, u'9', false, 12, 8, R::None},
        {u'.', u"1.1234567", 9, u'9', false, 12, 8, R::None},
        {u',', u"1,12345678", 10, u'9', false, 12, 8, R::PostDecimalLimit},
        // With "," as separator a "." in the text is no separator.
        {u',', u"1.12345678", 10, u'9', false, 12, 8, R::None},
        // Without a separator there is no post-decimal limit.
        {u'.', u"1234567890", 10, u'9', false, 12, 0, R::None},
        // Full pre-decimal part and the separator after it: digits before it are refused,
        // digits after it pass until the post-decimal limit.
        {u'.', u"123456789012.", 12, u'1', false, 12, 8, R::PreDecimalLimit},
        {u'.', u"123456789012.", 13, u'1', false, 12, 8, R::None},
        {u'.', u"123456789012", 12, u'.', false, 12, 8, R::None},
    };
    for (const auto& c : cases) {
        ScopedNumberFormat format({c.separator, 0});
        const EntryField field{c.text, c.caret};
        char16_t key = c.key;
        const KeyRefusal refusal = FilterNumericKey(field, key, c.allowMinus, c.pre, c.post);
        SCOPED_TRACE("text '" + narrow(c.text) + "' caret " + std::to_string(c.caret) + " key " +
                     std::to_string(int(c.key)) + " separator " + char(c.separator));
        EXPECT_EQ(refusal, c.expected);
        EXPECT_EQ(key, c.expected == R::None ? c.key : char16_t(0));
    }
}

namespace {
struct PasteCase {
    const char16_t* text;
    int caret;
    int selected;
    const char16_t* pasted;
    bool allowMinus;
    KeyRefusal refusal;
    const char16_t* after; // the field's text afterwards
    int caretAfter;
};
} // namespace

// Pasted text is all taken or all refused, exactly as typing its characters one by one would
// go (main entry limits 12 and 10, separator ".").
TEST(NumericEntry, PasteTakesTextOnlyWhenTypingItWouldBeAccepted) {
    using R = KeyRefusal;
    const PasteCase cases[] = {
        {u"", 0, 0, u"12.5", false, R::None, u"12.5", 4},
        {u"1.000", 0, 5, u"42", false, R::None, u"42", 2}, // replaces the selection
        {u"19", 1, 0, u".5", false, R::None, u"1.59", 3},
        {u"", 0, 0, u"  7.25\r\n", false, R::None, u"7.25", 4}, // surrounding blanks dropped
        {u"", 0, 0, u"-40", true, R::None, u"-40", 3},
        {u"", 0, 0, u"", false, R::None, u"", 0},
        // Refused: the field keeps its text, and the refusal is the one typing would give.
        {u"5", 1, 0, u"abc", false, R::Silent, u"5", 1},
        {u"5", 1, 0, u"1e5", false, R::Silent, u"5", 1},
        {u"5", 1, 0, u"-40", false, R::Silent, u"5", 1},
        {u"5", 1, 0, u"1 000", false, R::Silent, u"5", 1},
        {u"5", 1, 0, u"3,5", false, R::Silent, u"5", 1}, // not the locale separator
        {u"5", 1, 0, u"1\t2", false, R::Silent, u"5", 1},
        {u"2.5", 3, 0, u".5", false, R::Silent, u"2.5", 3}, // a second separator
        // A selected separator still counts for the first character, as when typing.
        {u"2.5", 0, 3, u".5", false, R::Silent, u"2.5", 0},
        {u"2.5", 0, 3, u"0.5", false, R::None, u"0.5", 3},
        {u"1", 1, 0, u"2345678901234", false, R::PreDecimalLimit, u"1", 1},
        {u"", 0, 0, u"123456789012", false, R::None, u"123456789012", 12},
        {u"1.", 2, 0, u"12345678901", false, R::PostDecimalLimit, u"1.", 2},
        {u"1.", 2, 0, u"1234567890", false, R::None, u"1.1234567890", 12},
    };
    const ScopedNumberFormat format({u'.', u','});
    for (const auto& c : cases) {
        SCOPED_TRACE("text '" + narrow(c.text) + "' pasted '" + narrow(c.pasted) + "'");
        const PasteOutcome outcome = PasteNumericText(EntryField{c.text, c.caret}, c.selected,
                                                      c.pasted, c.allowMinus, 12, 10);
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(narrow(outcome.field.text), narrow(c.after));
        EXPECT_EQ(outcome.field.caret, c.caretAfter);
    }
}

TEST(NumericEntry, LimitMessagesAreTwoSentencesJoinedByTwoCarriageReturns) {
    EXPECT_EQ(PreDecimalLimitMessage,
              u"Maximum number of pre-decimal digits reached.\r\r"
              u"Delete some pre-decimal digits and then update the value as required.");
    EXPECT_EQ(PostDecimalLimitMessage,
              u"Maximum number of post-decimal digits reached.\r\r"
              u"Delete some post-decimal digits and then update the value as required.");
}

namespace {
struct ReadCase {
    char16_t separator;
    std::u16string text;
    bool allowZero;
    bool allowNegative;
    double value;
    bool valid;
};
} // namespace

TEST(NumericEntry, ReadNumericEntry) {
    const ReadCase cases[] = {
        {u'.', u"", true, true, -1, false},
        {u'.', u"-", true, true, -1, false},
        {u'.', u"12", true, true, 12, true},
        {u'.', u"-12.5", true, true, -12.5, true},
        {u'.', u"12.", true, true, 12, true},
        {u'.', u".5", true, true, 0.5, true},
        {u'.', u".", true, true, 0, true},
        {u'.', u".", false, true, 0, false},
        {u'.', u"-.", true, true, 0, true},
        {u'.', u"0", false, true, 0, false},
        {u'.', u"-0", false, true, 0, false},
        {u'.', u"-4", true, false, -4, false},
        {u'.', u"1-2", true, true, -1, false},
        {u'.', u"--1", true, true, -1, false},
        {u'.', u"12-3", true, true, -1, false},
        {u'.', u"1.2.3", true, true, -1, false},
        {u'.', u"1E20", true, true, -1, false},
        {u'.', u"1E-5", true, true, -1, false},
        {u'.', u" 1", true, true, -1, false},
        {u'.', u"+1", true, true, -1, false},
        {u'.', u"1,000", true, true, 1, true}, // the first "," is read as the separator
        // The other separator is accepted once in place of the locale's.
        {u'.', u"3,5", true, true, 3.5, true},
        {u'.', u"3,5,1", true, true, -1, false},
        {u',', u"2.25", true, true, 2.25, true},
        {u',', u"2,25", true, true, 2.25, true},
        {u',', u"2.2.5", true, true, -1, false},
        // Beyond the double range no number; below its resolution zero.
        {u'.', std::u16string(400, u'9'), true, true, -1, false},
        {u'.', u"0." + std::u16string(400, u'0') + u"1", true, true, 0, true},
        {u'.', u"123456789012.12345678", true, true, 123456789012.12345678, true},
    };
    for (const auto& c : cases) {
        ScopedNumberFormat format({c.separator, 0});
        bool valid = !c.valid;
        const double value = ReadNumericEntry(c.text, valid, c.allowZero, c.allowNegative);
        SCOPED_TRACE("text '" + narrow(c.text) + "' separator " + char(c.separator));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(valid, c.valid);
    }
}

TEST(NumericEntry, NormalizeReplacesOnlyTheFirstOtherSeparator) {
    const struct {
        char16_t separator;
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u'.', u"3,5,1", u"3.5,1"},
        {u',', u"3.5.1", u"3,5.1"},
        {u'.', u"3.5", u"3.5"},
        {u'\'', u"3,5.1", u"3,5.1"}, // any other separator leaves the text alone
    };
    for (const auto& c : cases) {
        ScopedNumberFormat format({c.separator, 0});
        std::u16string text = c.in;
        NormalizeDecimalSeparator(text);
        EXPECT_EQ(text, c.out) << narrow(c.in);
    }
}

TEST(NumericEntry, IsNumericTextTakesTheSeparatorAtEachCall) {
    {
        ScopedNumberFormat format({u'.', 0});
        EXPECT_TRUE(IsNumericText(u""));
        EXPECT_TRUE(IsNumericText(u"-1.5-"));
        EXPECT_FALSE(IsNumericText(u"1,5"));
        EXPECT_FALSE(IsNumericText(u"1E5"));
    }
    ScopedNumberFormat format({u',', 0});
    EXPECT_TRUE(IsNumericText(u"1,5"));
    EXPECT_FALSE(IsNumericText(u"1.5"));
}
