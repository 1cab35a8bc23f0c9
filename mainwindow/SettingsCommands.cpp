// The window's first show and its close, the Settings menu (font size, result format,
// spelling, defaults) and the window-wide triggers of the conversion step.
#include "Dravenholm_MainForm.h"

#include "CurrentSpelling.h"
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_Splash.h"
#include "Fonts.h"
#include "Paths.h"
#include "Picture.h"
#include "SettingsFile.h"
#include "SystemLocale.h"
#include "Utf16Text.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <chrono>
#include <stdexcept>

namespace dravenholm {

namespace {

QString SettingsPath() {
    return platform::DataFilePath(QString::fromLatin1(SettingsFileName));
}

// The main window's font size in points, as the settings file and the size commands see it.
void SetWindowFontPoints(QWidget* window, int points) {
    QFont font = window->font();
    font.setPixelSize(platform::PixelsOfPoints(points));
    window->setFont(font);
}

} // namespace

void TFormDravenholm::FormShow() {
    DrawBrandingPictures();
    FormDravenholmSplash()->DrawSupplierLogo(
        FormDravenholmBranding()->ImageSupplierBranding->pixmap());

    const QString path = SettingsPath();
    bool malformed = false;
    const std::optional<SavedSettings> saved = ReadSettingsFile(path, malformed);
    bool applied = false;
    if (saved) {
        try {
            ApplySavedSettings(*saved);
            applied = true;
        } catch (...) {
            // A step that fails counts as a bad file, like one that cannot be read.
            malformed = true;
        }
    }
    if (!applied) {
        // A bad settings file goes; whatever else stands in its place stays.
        if (malformed && QFileInfo(path).isFile())
            QFile::remove(path);
        SetDefaultSettings();
    }

    SetFontSize(platform::PointsOf(font()));
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    CalculateResult();

    SetTimerInterval(TimerSplashShow, 10);
    SetTimerInterval(FormDravenholmSplash()->TimerSplashOff, 4000);
}

void TFormDravenholm::ApplySavedSettings(const SavedSettings& saved) {
    SetWindowFontPoints(this, saved.fontSize);
    ComboBoxDecimalPlaces->setCurrentIndex(saved.decimals);
    SelectRow(ListBoxConvertCategory, saved.category);
    ListBoxConvertCategoryClick();
    SelectRow(ListBoxConvertFromUnit, saved.fromRow);
    SelectRow(ListBoxConvertToUnit, saved.toRow);
    SetSpelling(saved.spelling);
    Usethousandsseparator1->setChecked(saved.thousandsSeparator);
    Scientificformat1->setChecked(saved.scientific);
    ApplyScientificDisplay();
    // The entry is kept whole: an entry field would cut a text longer than its limit.
    const QString value = platform::ToQString(saved.value);
    if (value.size() > EditFromValue->maxLength())
        EditFromValue->setMaxLength(int(value.size()));
    EditFromValue->setText(value);
}

SavedSettings TFormDravenholm::CurrentSettings() const {
    SavedSettings settings;
    settings.fontSize = platform::PointsOf(font());
    settings.decimals = ComboBoxDecimalPlaces->currentIndex();
    // The file keeps the units as rows of their category's lists.
    settings.category = Conversion().category();
    settings.fromRow = RowOfUnit(Conversion().from());
    settings.toRow = RowOfUnit(Conversion().to());
    settings.spelling = CurrentSpelling();
    settings.thousandsSeparator = Usethousandsseparator1->isChecked();
    settings.scientific = Scientificformat1->isChecked();
    settings.value = platform::ToU16String(platform::FromUtf8(Conversion().entry()));
    return settings;
}

bool TFormDravenholm::FormCloseQuery() {
    if (!closeUnasked_.hasExpired() || !Asktosaveresultslog1->isChecked())
        return true;
    return SaveChangedLogBeforeClosing();
}

bool TFormDravenholm::CommitSessionData(bool mayAsk) {
    if (!mayAsk) {
        // Long enough for the desktop to end the program; nothing is saved unasked.
        closeUnasked_.setRemainingTime(std::chrono::minutes(2));
        return true;
    }
    // Saved or discarded, the answer holds for this log when the desktop then closes the
    // window; a log changed after a logout that did not happen is asked about again.
    const bool goOn = FormCloseQuery();
    if (goOn)
        KeepLogAsItIs();
    return goOn;
}

void TFormDravenholm::FormClose() {
    // A failed write is not reported; the previous file stays as it was.
    WriteSettingsFile(SettingsPath(), CurrentSettings());
}

void TFormDravenholm::SetDefaultSettings() {
    SetSpelling(platform::SystemLocaleIsEnglishUS() ? Spelling::USA : Spelling::Europe);
    ComboBoxDecimalPlaces->setCurrentIndex(6);
    Usethousandsseparator1->setChecked(false);
    Scientificformat1->setChecked(false);
    ApplyScientificDisplay();
    SetFontSize(8);
    SelectRow(ListBoxConvertCategory, 0);
    ListBoxConvertCategoryClick();
}

void TFormDravenholm::SetFontSize(int points) {
    Smallfontsize1->setChecked(points == 8);
    Mediumfontsize1->setChecked(points == 9);
    Largefontsize1->setChecked(points == 10);
    SetWindowFontPoints(this, points);
    // The three lists follow the window's font size; the other controls keep their own font,
    // which the window's fixed layout is drawn for.
    for (QListWidget* list :
         {ListBoxConvertCategory, ListBoxConvertFromUnit, ListBoxConvertToUnit}) {
        SetWindowFontPoints(list, points);
        SetListItemHeight(list, ListFontPoints(list) + 12);
    }
    update();
}

void TFormDravenholm::SetSpelling(Spelling spelling) {
    SetCurrentSpelling(spelling);
    Englishspelling1->setChecked(spelling == Spelling::Europe);
    USAspelling1->setChecked(spelling == Spelling::USA);
    // The lists again in the new spelling, the same rows chosen, converted once.
    const int category = ListBoxConvertCategory->currentRow();
    if (category >= 0 && category < CategoryCount) {
        const int fromRow = ListBoxConvertFromUnit->currentRow();
        const int toRow = ListBoxConvertToUnit->currentRow();
        ShowCategory(category);
        SelectRow(ListBoxConvertFromUnit, fromRow);
        SelectRow(ListBoxConvertToUnit, toRow);
        UpdateFromUnitLabel();
        UpdateToUnitLabel();
        CalculateResult();
    }
    update();
}

void TFormDravenholm::ApplyScientificDisplay() {
    const bool scientific = Scientificformat1->isChecked();
    LabelDecimalPlaces->setVisible(!scientific);
    ComboBoxDecimalPlaces->setVisible(!scientific);
    LabelScientificFormat->setVisible(scientific);
}

void TFormDravenholm::Smallfontsize1Click() {
    SetFontSize(8);
}

void TFormDravenholm::Mediumfontsize1Click() {
    SetFontSize(9);
}

void TFormDravenholm::Largefontsize1Click() {
    SetFontSize(10);
}

// The menu item inverts its check mark itself before its handler runs.
void TFormDravenholm::Usethousandsseparator1Click() {
    CalculateResult();
}

void TFormDravenholm::Scientificformat1Click() {
    ApplyScientificDisplay();
    CalculateResult();
}

void TFormDravenholm::Englishspelling1Click() {
    SetSpelling(Spelling::Europe);
}

void TFormDravenholm::USAspelling1Click() {
    SetSpelling(Spelling::USA);
}

void TFormDravenholm::Restoredefaultsettings1Click() {
    QFile::remove(SettingsPath()); // a missing file is no error
    SetDefaultSettings();
}

void TFormDravenholm::FormKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        CalculateResult();
}

void TFormDravenholm::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    CalculateResult();
}

void TFormDravenholm::Exit1Click() {
    close();
}

} // namespace dravenholm
