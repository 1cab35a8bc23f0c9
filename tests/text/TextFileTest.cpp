/*
 * Tests the line reader and writer and the UTF-8 and Windows-1252 codecs beneath them, mostly as
 * tables of bytes and the UTF-16 lines they must become. Reading is checked for line ends, the
 * Ctrl+Z end mark and the all-or-nothing fallback to Windows-1252. Writing is checked for CR LF
 * after every line. A round trip ties the two together.
 */
#include "TextFile.h"
#include "TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dravenholm::text;

namespace {

using Lines = std::vector<std::u16string>;

struct DecodeCase {
    const char* name;
    std::string bytes;
    Lines expected;
};

// Builds bytes from int values so that bytes above 0x7F can be listed as numbers.
std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values)
        out.push_back(char(v));
    return out;
}

} // namespace

TEST(TextFile, ReadsLineEndsControlZAndEncodings) {
    // The rows pin the rules: CR LF or LF ends a line, a final line end adds no empty line, a lone
    // CR is dropped, and anything from 0x1A on is ignored.
    const DecodeCase cases[] = {
        {"empty file", "", {}},
        {"CR LF", "a\r\nb\r\n", {u"a", u"b"}},
        {"LF only", "a\nb\n", {u"a", u"b"}},
        {"mixed ends", "a\r\nb\nc", {u"a", u"b", u"c"}},
        {"no final line end", "a\r\nlast", {u"a", u"last"}},
        {"two final CR LF", "a\r\n\r\n", {u"a", u""}},
        {"lone CR dropped", "a\rb\r\nc\r", {u"ab", u"c"}},
        {"CR CR LF", "a\r\r\nb", {u"a", u"b"}},
        {"only a CR", "\r", {u""}},
        {"empty lines and spaces kept", "  a \r\n\r\n\t b  \r\n", {u"  a ", u"", u"\t b  "}},
        {"Ctrl+Z mid-line",
         std::string("ab\x1A"
                     "cd\r\nef"),
         {u"ab"}},
        {"Ctrl+Z after a line end",
         std::string("ab\r\n\x1A"
                     "cd"),
         {u"ab"}},
        {"Ctrl+Z first",
         std::string("\x1A"
                     "ab"),
         {}},
        {"UTF-8 BOM stays in the first line",
         "\xEF\xBB\xBF"
         "a\r\nb",
         {u"\uFEFFa", u"b"}},
        {"UTF-8 text",
         "2 m\xC2\xB2 = 3 \xE2\x82\xAC \xF0\x9F\x98\x80",
         {u"2 m\u00B2 = 3 \u20AC \U0001F600"}},
        {"Windows-1252 bytes",
         bytesOf({'5', ' ', 0xB0, 'C', ' ', 0x80, ' ', 0xB2, 0x81}),
         {u"5 \u00B0C \u20AC \u00B2\u0081"}},
        {"one bad byte makes the whole file Windows-1252",
         "\xC2\xB2\r\n\xB3",
         {u"\u00C2\u00B2", u"\u00B3"}},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF", {u"\u00C0\u00AF"}},
        {"UTF-8 surrogate is not UTF-8", "\xED\xA0\x80", {u"\u00ED\u00A0\u20AC"}},
        {"NUL and separators kept",
         std::string("a\0b\xE2\x80\xA8"
                     "c\xE2\x80\xA9"
                     "d\xC2\xA0",
                     13),
         {std::u16string(u"a\0b\u2028c\u2029d\u00A0", 8)}},
    };
    // The case name goes into the failure message so the failing row can be found.
    for (const auto& c : cases)
        EXPECT_EQ(ReadTextLines(c.bytes), c.expected) << c.name;
}

TEST(TextFile, WritesEveryLineWithCrLfInUtf8) {
    EXPECT_EQ(WriteTextLines({}), "");
    // Every line gets a CR LF, even the last, so one empty line becomes a lone CR LF.
    EXPECT_EQ(WriteTextLines({u""}), "\r\n");
    EXPECT_EQ(WriteTextLines({u"1 litre = 0.26 gallon USA", u"", u" \u00B0C "}),
              "1 litre = 0.26 gallon USA\r\n\r\n \xC2\xB0"
              "C \r\n");
    // A lone surrogate cannot be written as UTF-8.
    EXPECT_EQ(WriteTextLines({std::u16string(1, char16_t(0xD800)) + u"x"}), "\xEF\xBF\xBDx\r\n");
}

TEST(TextFile, WhatIsWrittenReadsBackTheSame) {
    const Lines lines = {u"a",
                         u"",
                         u"  spaced  ",
                         u"\u00B2\u00B3\u00B0 \u20AC \U0001F600",
                         std::u16string(u"nul\0here", 8),
                         u"\u2028\u2029\u00A0"};
    // Reading drops the final line end that writing adds, so the lines come back unchanged, NUL
    // and separators included.
    EXPECT_EQ(ReadTextLines(WriteTextLines(lines)), lines);
}

TEST(TextEncoding, DecodesUtf8LenientlyAndTextWithTheWindows1252Fallback) {
    // Each byte that starts no valid sequence stands as one replacement character.
    EXPECT_EQ(DecodeUtf8("a\xC2\xB2\xFF\xE2\x82"), u"a\u00B2\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(DecodeText("\xC2\xB2"), u"\u00B2");
    // B2 cannot start a sequence, so DecodeText decodes the whole input as Windows-1252, where
    // both bytes keep their values.
    EXPECT_EQ(DecodeText("\xB2\xC2"), u"\u00B2\u00C2");
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC"));
    EXPECT_FALSE(IsValidUtf8("\xE2\x82"));
}

TEST(TextEncoding, EncodesEveryLengthAndKeepsOrReplacesLoneSurrogates) {
    // 0xD83D and 0xDE00 are the two halves of U+1F600, used apart here.
    const std::u16string highAlone(1, char16_t(0xD83D));
    const std::u16string lowAlone(1, char16_t(0xDE00));
    // replaced is EncodeUtf8's output and kept is AppendUtf8's with LoneSurrogate::Keep. The rows
    // cover the smallest and largest code points of each UTF-8 length.
    struct Case {
        std::u16string text;
        std::string replaced; // valid UTF-8
        std::string kept;     // every unit comes back
    } const cases[] = {
        {u"a\u00B0", "a\xC2\xB0", "a\xC2\xB0"},
        {u"\u07FF\u0800\u20AC\uFFFF", "\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF",
         "\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
        {u"\U0001F600\U0010FFFF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF",
         "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        // Halves in the wrong order, and a high half at the end.
        {lowAlone + highAlone, "\xEF\xBF\xBD\xEF\xBF\xBD", "\xED\xB8\x80\xED\xA0\xBD"},
        {u"x" + highAlone, "x\xEF\xBF\xBD", "x\xED\xA0\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeUtf8(c.text), c.replaced);
        // Starting from "<" checks that AppendUtf8 appends rather than overwrites.
        std::string kept = "<";
        AppendUtf8(kept, c.text, LoneSurrogate::Keep);
        EXPECT_EQ(kept, "<" + c.kept);
        // Only rows without lone surrogates decode back, since DecodeUtf8 rejects a surrogate's
        // encoded bytes.
        if (c.replaced == c.kept) {
            EXPECT_EQ(DecodeUtf8(c.replaced), c.text);
        }
    }
}
