#pragma once
// The settings file Dravenholm.ini: nine plain text lines, CR LF, read at the main window's
// first show and written at every close.
//
//   1 font size in points      4 from-unit row (-1: none)   7 thousands separator TRUE/FALSE
//   2 decimal places row       5 to-unit row (-1: none)     8 scientific format TRUE/FALSE
//   3 category row             6 spelling USA/EUROPE        9 the entry text, unchanged
//
// Reading and writing the text is plain logic; only the file access below uses Qt.

#include "Dravenholm_Units.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace dravenholm {

inline constexpr const char* SettingsFileName = "Dravenholm.ini";

// Font sizes a window can be drawn with; a size outside makes the file malformed.
inline constexpr int MinSettingsFontSize = 6;
inline constexpr int MaxSettingsFontSize = 36;
// Larger files are not settings files. The limit lies far beyond what the program writes: an
// entry text of millions of characters still fits, and the writer keeps the previous file
// rather than write one that the reader would refuse.
inline constexpr std::size_t MaxSettingsFileSize = 64u << 20;

inline constexpr int DecimalPlacesRowCount = 17; // "0" to "16"

struct SavedSettings {
    int fontSize = 8;
    int decimals = 6;
    int category = 0;
    int fromRow = 0;
    int toRow = 1;
    Spelling spelling = Spelling::Europe;
    bool thousandsSeparator = false;
    bool scientific = false;
    std::u16string value = u"1.000";

    bool operator==(const SavedSettings&) const = default;
};

// The settings held in the text of a settings file, brought into range: decimals 0-16,
// category 0-23, both unit rows within the category's units. Lines the text lacks read as
// empty; line 9 is kept whole, whatever its length. Nothing when the text is malformed:
// line 1-5 not an integer, a font size outside the sane range, or the text too large.
// The text is read by the rules of every text file of the program (TextFile.h).
std::optional<SavedSettings> ParseSettings(std::string_view text);

// The nine lines as written to the file (UTF-8, CR LF after every line).
std::string FormatSettings(const SavedSettings& settings);

// A row brought into 0..count-1 (0 when count is 0).
int RowInRange(int row, int count);

// File access. ReadSettingsFile: nothing when the file is missing; `malformed` tells a file
// that exists but cannot be read or parsed (the caller deletes it and applies the defaults).
std::optional<SavedSettings> ReadSettingsFile(const QString& path, bool& malformed);
// Writes a new file and only then puts it in place of the old one, so that a failed or
// interrupted write leaves the previous file as it was. False when writing failed or the
// text would be larger than a settings file may be.
bool WriteSettingsFile(const QString& path, const SavedSettings& settings);

} // namespace dravenholm
