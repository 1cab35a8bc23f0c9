// The window's first show and its close, the Settings menu (font size, result format,
// spelling, defaults) and the window-wide triggers of the conversion step.
#include "Dravenholm_MainForm.h"

#include "CurrentSpelling.h"
#include "SystemLocale.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace dravenholm {

void TFormDravenholm::FormShow() {
    DrawBrandingPictures();
    SetDefaultSettings();
    SetFontSize(ListFontPoints(ListBoxConvertCategory));
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    CalculateResult();
    TimerSplashShow->setInterval(10);
}

void TFormDravenholm::FormClose() {}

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
    QFont windowFont = font();
    windowFont.setPointSize(points);
    setFont(windowFont);
    for (QListWidget* list : {ListBoxConvertCategory, ListBoxConvertFromUnit, ListBoxConvertToUnit})
        SetListItemHeight(list, ListFontPoints(list) + 12);
    update();
}

void TFormDravenholm::SetSpelling(Spelling spelling) {
    SetCurrentSpelling(spelling);
    Englishspelling1->setChecked(spelling == Spelling::Europe);
    USAspelling1->setChecked(spelling == Spelling::USA);
    const int fromRow = ListBoxConvertFromUnit->currentRow();
    const int toRow = ListBoxConvertToUnit->currentRow();
    ListBoxConvertCategoryClick();
    SelectRow(ListBoxConvertFromUnit, fromRow);
    SelectRow(ListBoxConvertToUnit, toRow);
    update();
}

void TFormDravenholm::ApplyScientificDisplay() {
    const bool scientific = Scientificformat1->isChecked();
    LabelDecimalPlaces->setVisible(!scientific);
    ComboBoxDecimalPlaces->setVisible(!scientific);
    LabelScientificFormat->setVisible(scientific);
}

void TFormDravenholm::Smallfontsize1Click() { SetFontSize(8); }

void TFormDravenholm::Mediumfontsize1Click() { SetFontSize(9); }

void TFormDravenholm::Largefontsize1Click() { SetFontSize(10); }

// The menu has already toggled the check mark when its handler runs.
void TFormDravenholm::Usethousandsseparator1Click() { CalculateResult(); }

void TFormDravenholm::Scientificformat1Click() {
    ApplyScientificDisplay();
    CalculateResult();
}

void TFormDravenholm::Englishspelling1Click() {
    SetSpelling(Spelling::Europe);
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    CalculateResult();
}

void TFormDravenholm::USAspelling1Click() {
    SetSpelling(Spelling::USA);
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    CalculateResult();
}

void TFormDravenholm::Restoredefaultsettings1Click() { SetDefaultSettings(); }

void TFormDravenholm::FormKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        CalculateResult();
}

void TFormDravenholm::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
    CalculateResult();
}

void TFormDravenholm::Exit1Click() { close(); }

} // namespace dravenholm
