// The settings as the main window keeps them: read at the first show, written at the close,
// the Settings menu, and the defaults.
#include "Dravenholm_MainForm.h"

#include "CurrentSpelling.h"
#include "NoSplash.h"
#include "NumberFormat.h"
#include "QtTestSupport.h"
#include "SettingsFile.h"
#include "SystemLocale.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace dravenholm;

namespace {

// Category list rows used to click categories as the user would; the saved file below shows
// TemperatureRow as 18.
constexpr int LiquidRow = CategoryRow(Category::LiquidMeasure);
constexpr int TemperatureRow = CategoryRow(Category::Temperature);

// Each test runs with a temporary data folder, '.' and ',' as separators, a box guard, no splash
// and European spelling. TearDown destroys the window before setting the global spelling back.
class SettingsWindow : public ::testing::Test {
protected:
    // CurrentSpelling is process-wide, so each test starts European whatever the previous test
    // left.
    void SetUp() override { SetCurrentSpelling(Spelling::Europe); }
    void TearDown() override {
        form.reset();
        SetCurrentSpelling(Spelling::Europe);
    }

    // A start of the program's main window: created, then shown for the first time.
    void start() {
        form = std::make_unique<TFormDravenholm>();
        // The settings are read at the first show, so a settings file a test writes must be in
        // place before start.
        form->show();
    }

    // The close of the program: the window closes and is gone.
    void closeWindow() {
        // Exit1Click is the program's own close path, which writes the settings; resetting the
        // pointer then destroys the window as the end of the program would.
        form->Exit1Click();
        form.reset();
    }

    // The settings file lives in the redirected data folder.
    QString settingsPath() const { return data.file(QStringLiteral("Dravenholm.ini")); }

    void writeSettings(const QByteArray& text) const {
        QFile file(settingsPath());
        // An ASSERT in a helper returns only from the helper, so the calling test goes on after a
        // failed open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray savedSettings() const {
        QFile file(settingsPath());
        // A missing file reads as an empty array; tests that must tell it from an empty file check
        // QFile::exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Spelling defaultSpelling() const {
        // The default spelling is USA only for an English-US system locale and European otherwise.
        return platform::SystemLocaleIsEnglishUS() ? Spelling::USA : Spelling::Europe;
    }

    // The state a first start shows, in the form the file keeps it.
    void expectDefaults() const {
        // The defaults are font 8, decimals row 6 and category 0 converting row 0 to row 1. Its
        // 1.000 cm/sec² shows as 0.010000 m/sec², six decimals as row 6 gives, with scientific
        // format off so the decimals box shows.
        SCOPED_TRACE("defaults");
        EXPECT_EQ(form->CurrentSettings(),
                  (SavedSettings{8, 6, 0, 0, 1, defaultSpelling(), false, false, u"1.000"}));
        EXPECT_TRUE(form->Smallfontsize1->isChecked());
        EXPECT_FALSE(form->Mediumfontsize1->isChecked() || form->Largefontsize1->isChecked());
        EXPECT_EQ(form->Englishspelling1->isChecked(), defaultSpelling() == Spelling::Europe);
        EXPECT_EQ(form->USAspelling1->isChecked(), defaultSpelling() == Spelling::USA);
        EXPECT_FALSE(form->ComboBoxDecimalPlaces->isHidden());
        EXPECT_TRUE(form->LabelScientificFormat->isHidden());
        EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("cm/sec²"));
        EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("m/sec²"));
        EXPECT_EQ(form->EditToValue->text(), QStringLiteral("0.010000"));
    }

    testsupport::TempDataFolder data;
    // Fixes '.' as decimal and ',' as thousands separator, so shown numbers such as 0.010000 don't
    // depend on the machine's locale.
    ScopedNumberFormat numberFormat{{u'.', u','}};
    testsupport::BoxGuard boxes;
    testsupport::NoSplash noSplash; // the splash is not part of these tests
    // Declared last, so it is destroyed before the data folder and box guard it may still use.
    std::unique_ptr<TFormDravenholm> form;
};

} // namespace

TEST_F(SettingsWindow, FirstStartShowsTheDefaultsAndItsCloseWritesThem) {
    start();
    expectDefaults();
    // The first show writes nothing; only the close creates the file.
    EXPECT_FALSE(QFile::exists(settingsPath())) << "nothing is written before the close";
    closeWindow();
    const QByteArray spelling = defaultSpelling() == Spelling::USA ? "USA" : "EUROPE";
    // The written spelling follows the locale, since the first start took its spelling from there.
    EXPECT_EQ(savedSettings(),
              "8\r\n6\r\n0\r\n0\r\n1\r\n" + spelling + "\r\nFALSE\r\nFALSE\r\n1.000\r\n");
}

// The large font is 10 points and decimals row 3; Temperature is row 18 with from row 1 and to row
// 2. All of these must survive a close and a new start.
TEST_F(SettingsWindow, EveryValueComesBackAfterCloseAndStart) {
    start();
    form->Largefontsize1->trigger();
    form->ComboBoxDecimalPlaces->setCurrentIndex(3);
    TFormDravenholm::SelectRow(form->ListBoxConvertCategory, TemperatureRow);
    form->ListBoxConvertCategoryClick();
    TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, 1); // °Fahrenheit
    form->ListBoxConvertFromUnitClick();
    TFormDravenholm::SelectRow(form->ListBoxConvertToUnit, 2); // °Kelvin
    form->ListBoxConvertToUnitClick();
    form->USAspelling1->trigger();
    form->Usethousandsseparator1->trigger();
    form->Scientificformat1->trigger();
    form->EditFromValue->setText(QStringLiteral("-40.5"));
    const SavedSettings chosen{10, 3, TemperatureRow, 1, 2, Spelling::USA, true, true, u"-40.5"};
    ASSERT_EQ(form->CurrentSettings(), chosen);
    closeWindow();
    EXPECT_EQ(savedSettings(), "10\r\n3\r\n18\r\n1\r\n2\r\nUSA\r\nTRUE\r\nTRUE\r\n-40.5\r\n");

    // Setting the global back to Europe proves that the USA spelling after the restart comes from
    // the file.
    SetCurrentSpelling(Spelling::Europe); // a new run starts European
    start();
    EXPECT_EQ(form->CurrentSettings(), chosen);
    EXPECT_EQ(CurrentSpelling(), Spelling::USA);
    EXPECT_TRUE(form->Largefontsize1->isChecked());
    EXPECT_TRUE(form->USAspelling1->isChecked());
    EXPECT_FALSE(form->Englishspelling1->isChecked());
    EXPECT_TRUE(form->Usethousandsseparator1->isChecked());
    EXPECT_TRUE(form->Scientificformat1->isChecked());
    // With scientific format on, both the decimals box and its label are hidden.
    EXPECT_TRUE(form->ComboBoxDecimalPlaces->isHidden());
    EXPECT_TRUE(form->LabelDecimalPlaces->isHidden());
    EXPECT_FALSE(form->LabelScientificFormat->isHidden());
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("°Fahrenheit"));
    EXPECT_EQ(form->LabelToUnit->text(), QStringLiteral("°Kelvin"));
    EXPECT_FALSE(form->EditToValue->text().isEmpty()) << "the first conversion ran";
    // Row height is the font size plus 12: 10 + 12 = 22.
    EXPECT_EQ(TFormDravenholm::ListItemHeight(form->ListBoxConvertFromUnit), 22);
}

// Each file that ParseSettings rejects is deleted at the first show, and the window shows the
// defaults.
TEST_F(SettingsWindow, ABadFileIsDeletedAndTheDefaultsApply) {
    const std::pair<const char*, QByteArray> files[] = {
        {"third line not a number",
         "8\r\n6\r\nTemperature\r\n0\r\n1\r\nUSA\r\nTRUE\r\nTRUE\r\n5\r\n"},
        {"empty", ""},
        {"binary garbage", QByteArray("\x7F"
                                      "ELF\x02\x01\x01\x00\xFF\xFE",
                                      10)},
        {"font size zero", "0\r\n6\r\n0\r\n0\r\n1\r\nUSA\r\nTRUE\r\nTRUE\r\n5\r\n"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        writeSettings(text);
        start();
        expectDefaults();
        // A rejected file does not survive the first show.
        EXPECT_FALSE(QFile::exists(settingsPath()));
        form.reset();
    }
}

// Files that parse are used as read, odd values included, and are kept.
TEST_F(SettingsWindow, FilesOfOtherHandsAreTakenAsTheRulesSay) {
    // Ends after line 5: the words read as not "USA" and not "FALSE", the entry as empty, so
    // the first conversion reports it.
    writeSettings("9\r\n2\r\n3\r\n1\r\n0\r\n");
    // The empty entry of the short file makes exactly one error box.
    boxes.expect();
    start();
    // The box comes once the window is on the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.shown().empty(); }, 5000));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("The \"") + form->LabelFromUnit->text() +
                                         QStringLiteral("\" value is not valid."));
    EXPECT_EQ(form->CurrentSettings(),
              (SavedSettings{9, 2, 3, 1, 0, Spelling::Europe, true, true, u""}));
    EXPECT_TRUE(form->Mediumfontsize1->isChecked());
    // A file that parses stays in place, unlike a rejected one.
    EXPECT_TRUE(QFile::exists(settingsPath()));
    form.reset();

    // Lowercase words, rows outside their lists, a size none of the commands has.
    writeSettings("12\r\n99\r\n-5\r\n-1\r\n70\r\nusa\r\nfalse\r\nFALSE\r\n7\r\n");
    start();
    // Decimals 99 becomes 16, category -5 becomes 0 and from -1 becomes 0. To row 70 becomes the
    // last row of category 0, "usa" reads as Europe and "false" as true.
    EXPECT_EQ(form->CurrentSettings(), (SavedSettings{12, 16, 0, 0, CategoryRanges[0].count - 1,
                                                      Spelling::Europe, true, false, u"7"}));
    // Size 12 is none of 8, 9 and 10, so no font command is checked.
    EXPECT_FALSE(form->Smallfontsize1->isChecked() || form->Mediumfontsize1->isChecked() ||
                 form->Largefontsize1->isChecked());
    // The label follows the clamped row, not the number in the file.
    EXPECT_EQ(form->LabelToUnit->text(), form->ListBoxConvertToUnit->currentItem()->text());
}

TEST_F(SettingsWindow, AnEntryOfAnyLengthIsKeptAndWhatACloseWritesReadsBack) {
    boxes.expect(); // such entries are no valid numbers
    const QString longEntry = QStringLiteral("1.") + QString(40000, QLatin1Char('0'));
    // toLatin1 is exact because the entry holds only a dot and digits; the file ends without a
    // line end.
    writeSettings("8\r\n6\r\n0\r\n0\r\n1\r\nUSA\r\nFALSE\r\nFALSE\r\n" + longEntry.toLatin1());
    start();
    EXPECT_EQ(form->EditFromValue->text(), longEntry);
    ASSERT_TRUE(QFile::exists(settingsPath()));

    // Characters that take three bytes each in the file.
    const QString wideEntry(22000, QChar(0x20AC));
    // 22000 characters at three bytes each make 66000 bytes of entry, which pushes the written
    // file past 65536.
    form->EditFromValue->setText(wideEntry);
    closeWindow();
    start();
    EXPECT_EQ(form->EditFromValue->text(), wideEntry);
    closeWindow();
    // The second start read that file back whole, so the reader has no 64 KiB limit.
    EXPECT_GT(savedSettings().size(), 65536) << "larger than a settings file could once be";
}

TEST_F(SettingsWindow, RestoreDefaultsDeletesTheFileAndUndoesEveryChoice) {
    start();
    // Font, formats and category are all moved off their defaults so that restoring must undo each
    // one.
    form->Largefontsize1->trigger();
    form->Scientificformat1->trigger();
    form->Usethousandsseparator1->trigger();
    TFormDravenholm::SelectRow(form->ListBoxConvertCategory, TemperatureRow);
    form->ListBoxConvertCategoryClick();
    closeWindow();
    ASSERT_TRUE(QFile::exists(settingsPath()));

    start();
    ASSERT_TRUE(form->Largefontsize1->isChecked());
    ASSERT_FALSE(form->LabelScientificFormat->isHidden());
    // Restoring removes the file at once, not at the close, and resets the window to the defaults.
    form->Restoredefaultsettings1->trigger();
    EXPECT_FALSE(QFile::exists(settingsPath()));
    expectDefaults();
    // The default font 8 gives rows of 8 + 12 = 20.
    EXPECT_EQ(TFormDravenholm::ListItemHeight(form->ListBoxConvertCategory), 20);
}

// Each command sets its size, checks only itself, and sets every list's rows to the size plus 12,
// e.g. 9 gives 21.
TEST_F(SettingsWindow, FontSizeCommandsCheckOneAndSetTheListRows) {
    start();
    const std::tuple<QAction*, int> commands[] = {
        {form->Mediumfontsize1, 9}, {form->Largefontsize1, 10}, {form->Smallfontsize1, 8}};
    for (const auto& [command, points] : commands) {
        SCOPED_TRACE(points);
        command->trigger();
        EXPECT_EQ(form->CurrentSettings().fontSize, points);
        EXPECT_TRUE(command->isChecked());
        // The int cast makes the three bools add as numbers; exactly one must be checked.
        EXPECT_EQ(int(form->Smallfontsize1->isChecked()) + form->Mediumfontsize1->isChecked() +
                      form->Largefontsize1->isChecked(),
                  1);
        for (const QListWidget* list : {form->ListBoxConvertCategory, form->ListBoxConvertFromUnit,
                                        form->ListBoxConvertToUnit})
            EXPECT_EQ(TFormDravenholm::ListItemHeight(list), points + 12);
    }
}

// Switching the spelling refills the unit lists under the new names but keeps the selected rows:
// "litre" becomes "liter" at the same row.
TEST_F(SettingsWindow, SpellingSwitchKeepsTheRowsAndRenamesThem) {
    start();
    form->Englishspelling1->trigger();
    TFormDravenholm::SelectRow(form->ListBoxConvertCategory, LiquidRow);
    form->ListBoxConvertCategoryClick();
    const QList<QListWidgetItem*> litre =
        form->ListBoxConvertFromUnit->findItems(QStringLiteral("litre"), Qt::MatchExactly);
    ASSERT_EQ(litre.size(), 1);
    const int row = form->ListBoxConvertFromUnit->row(litre.front());
    TFormDravenholm::SelectRow(form->ListBoxConvertFromUnit, row);
    form->ListBoxConvertFromUnitClick();
    form->EditFromValue->setText(QStringLiteral("3"));

    form->USAspelling1->trigger();
    EXPECT_EQ(form->ListBoxConvertFromUnit->currentRow(), row);
    EXPECT_EQ(form->ListBoxConvertToUnit->currentRow(), 1);
    EXPECT_EQ(form->ListBoxConvertFromUnit->currentItem()->text(), QStringLiteral("liter"));
    EXPECT_EQ(form->LabelFromUnit->text(), QStringLiteral("liter"));
    // The switch sets the entry back to 1.000 even though 3 was typed, and converts again.
    EXPECT_EQ(form->EditFromValue->text(), QStringLiteral("1.000"));
    EXPECT_FALSE(form->EditToValue->text().isEmpty());
    EXPECT_TRUE(form->USAspelling1->isChecked());
    EXPECT_FALSE(form->Englishspelling1->isChecked());
}

TEST_F(SettingsWindow, ResultFormatCommandsConvertAgain) {
    start();
    form->EditFromValue->setText(QStringLiteral("123456"));
    form->Usethousandsseparator1->trigger();
    // 123456 cm/sec² is 1234.56 m/sec², shown with six decimals and a ',' thousands separator.
    EXPECT_EQ(form->EditToValue->text(), QStringLiteral("1,234.560000"));
    form->Scientificformat1->trigger();
    EXPECT_TRUE(form->ComboBoxDecimalPlaces->isHidden());
    EXPECT_FALSE(form->LabelScientificFormat->isHidden());
    EXPECT_TRUE(form->EditToValue->text().contains(QLatin1Char('E')));
    form->Scientificformat1->trigger();
    EXPECT_FALSE(form->ComboBoxDecimalPlaces->isHidden());
    // With scientific format off, the box shows again at row 6, the row it had before it was
    // hidden.
    EXPECT_EQ(form->ComboBoxDecimalPlaces->currentIndex(), 6) << "the row stayed while hidden";
}
