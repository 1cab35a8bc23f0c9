#include "MainFormAccessibility.h"

#include "Dravenholm_MainForm.h"
#include "Fonts.h"
#include "Picture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace dravenholm {

namespace {

void name(QWidget* widget, const QString& accessibleName, const QString& description = {}) {
    widget->setAccessibleName(accessibleName);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

// The chosen units' names are written in a fixed dark blue chosen for a light window; a dark
// scheme gets a light blue, and the factor line a light grey. (The banner's links keep their
// colours: the banner keeps its light ground.)
void applyColours(TFormDravenholm& form) {
    const bool dark = platform::IsDarkGround(form.palette());
    const QColor unit = dark ? QColor(0xa9, 0xcd, 0xf5) : QColor(0x0c, 0x35, 0x60);
    platform::SetTextColour(form.LabelFromUnit, unit);
    platform::SetTextColour(form.LabelToUnit, unit);
    // The factor line's grey is the secondary text of either scheme; its link to the
    // definitions is a light blue on a dark ground (a scheme's own link blue is often dark).
    platform::SetTextColour(form.LabelExplanation, platform::SecondaryTextColour(form.palette()));
    QPalette explanation = form.LabelExplanation->palette();
    explanation.setColor(QPalette::Link,
                         dark ? QColor(0x8c, 0xc1, 0xf5) : form.palette().color(QPalette::Link));
    form.LabelExplanation->setPalette(explanation);
    form.UpdateExplanation();
}

// Watches the window for palette changes (a new colour scheme) and for a lone Alt, which
// opens the menu as it does on other desktops.
class KeyboardAndColours : public QObject {
public:
    explicit KeyboardAndColours(TFormDravenholm& form) : QObject(&form), form_(form) {
        form.installEventFilter(this);
        // Styles that do not give Alt to the menu bar themselves get it from here.
        if (!form.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, &form))
            qApp->installEventFilter(this);
    }
    ~KeyboardAndColours() override {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    static void openMenu(TFormDravenholm& form) {
        const auto actions = form.MainMenu1->actions();
        if (!actions.isEmpty())
            form.MainMenu1->setActiveAction(actions.front());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::PaletteChange) {
            applyColours(form_);
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            altAlone_ = key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier &&
                        isInForm(watched);
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && altAlone_ && isInForm(watched) &&
                QApplication::activePopupWidget() == nullptr) {
                altAlone_ = false;
                openMenu(form_);
                return true;
            }
            if (key->key() != Qt::Key_Alt)
                altAlone_ = false;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
            altAlone_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool isInForm(QObject* object) const {
        auto* widget = qobject_cast<QWidget*>(object);
        return widget && widget->window() == &form_ && form_.isActiveWindow();
    }

    TFormDravenholm& form_;
    bool altAlone_ = false;
};

} // namespace

void MakeMainWindowAccessible(TFormDravenholm& form) {
    // Pictures and links.
    name(form.ImageDravenholmBanner, QStringLiteral("Dravenholm"));
    name(form.ImageSupplier_MainForm, QStringLiteral("Supplier's logo"),
         QStringLiteral("Opens the supplier's web site"));
    form.LabelProvidedByWebAddress->setAccessibleDescription(
        QStringLiteral("Opens the supplier's web site"));
    form.LabelGiveAwayYourOwn->setAccessibleDescription(
        QStringLiteral("Opens the leaflet about branded versions"));

    // The lists are named by the headings above them (the category list has none).
    name(form.ListBoxConvertCategory, QStringLiteral("Category"));
    name(form.ListBoxConvertFromUnit, form.LabelConvertFromUnit->text());
    name(form.ListBoxConvertToUnit, form.LabelConvertToUnit->text());
    form.LabelConvertFromUnit->setBuddy(form.ListBoxConvertFromUnit);
    form.LabelConvertToUnit->setBuddy(form.ListBoxConvertToUnit);
    form.LabelFromUnit->setAccessibleDescription(QStringLiteral("The unit converted from"));
    form.LabelToUnit->setAccessibleDescription(QStringLiteral("The unit converted to"));

    // Entry and result.
    name(form.EditFromValue, QStringLiteral("Value"),
         QStringLiteral("The value to convert, in the unit converted from"));
    name(form.LabelEqualSign, QStringLiteral("equals"));
    name(form.EditToValue, QStringLiteral("Result"),
         QStringLiteral("The converted value, in the unit converted to"));
    name(form.BitBtnCalculateEntry, form.BitBtnCalculateEntry->toolTip(),
         QStringLiteral("Opens the calculator; its result goes into the value"));

    // The x and divide buttons read as words; each converts at once.
    const std::pair<QPushButton*, const char*> factors[] = {
        {form.BitBtnMultiplyBy2, "Multiply by 2"},   {form.BitBtnMultiplyBy3, "Multiply by 3"},
        {form.BitBtnMultiplyBy4, "Multiply by 4"},   {form.BitBtnMultiplyBy5, "Multiply by 5"},
        {form.BitBtnMultiplyBy10, "Multiply by 10"}, {form.BitBtnReciprocal, "Reciprocal"},
        {form.BitBtnDivideBy2, "Divide by 2"},       {form.BitBtnDivideBy3, "Divide by 3"},
        {form.BitBtnDivideBy4, "Divide by 4"},       {form.BitBtnDivideBy5, "Divide by 5"},
        {form.BitBtnDivideBy10, "Divide by 10"},
    };
    for (const auto& [button, words] : factors)
        name(button, QString::fromLatin1(words),
             QStringLiteral("Changes the value so and converts it"));

    form.BitBtnCalulateResult->setAccessibleDescription(form.BitBtnCalulateResult->toolTip());
    // A drop-down list is named by its label over AT-SPI (its own name is the row shown).
    name(form.ComboBoxDecimalPlaces, QStringLiteral("Decimal places"),
         QStringLiteral("Decimals in the result"));
    name(form.LabelDecimalPlaces, QStringLiteral("Decimal places"));
    form.LabelDecimalPlaces->setBuddy(form.ComboBoxDecimalPlaces);
    form.BitBtnAddToResultsLog->setAccessibleDescription(
        QStringLiteral("Adds the value, the units and the result to the Results Log"));

    // The results log: its icon buttons are named by their hints and say what they do.
    name(form.Bevel1, form.LabelResultsLog->text());
    const std::pair<QPushButton*, const char*> logButtons[] = {
        {form.BitBtnOpenLogFile, "Adds the lines of a saved log file to the Results Log"},
        {form.BitBtnSaveLogFile, "Saves the Results Log in a file"},
        {form.BitBtnEmailLog, "Hands the Results Log to the mail program"},
        {form.BitBtnPrintLog, "Prints the Results Log"},
        {form.BitBtnNewLog, "Empties the Results Log"},
        {form.BitBtnCopyLogToClipboard, "Puts the Results Log on the clipboard"},
        {form.BitBtnDeleteLogLine, "Deletes the selected text from the Results Log"},
        {form.BitBtnCalculatorStringToLog,
         "Opens the calculator; its result goes into the Results Log"},
        {form.BitBtnAddNoteToLog, "Opens the Results Log for editing"},
    };
    for (const auto& [button, description] : logButtons)
        name(button, button->toolTip(), QString::fromLatin1(description));
    name(form.MemoResultsLog, form.LabelResultsLog->text());

    // The menu bar: Alt and a letter, F10, or Alt alone.
    name(form.MainMenu1, QStringLiteral("Menu"));
    const std::pair<QMenu*, const char*> titles[] = {{form.File1, "&File"},
                                                     {form.Edit1, "&Edit"},
                                                     {form.Settings1, "&Settings"},
                                                     {form.Help1, "&Help"}};
    for (const auto& [menu, title] : titles)
        menu->setTitle(QString::fromLatin1(title));
    // Every item's access key: the letter is underlined, the text stays as it is.
    const std::pair<QAction*, char> keys[] = {
        {form.Openresultslogfile1, 'O'},
        {form.Savelresultsogfile1, 'S'},
        {form.Emailresultslog1, 'm'},
        {form.Printresultslog1, 'P'},
        {form.Exit1, 'x'},
        {form.Clearresultslog1, 'l'},
        {form.Copyresultslogtoclipboard1, 'C'},
        {form.Deleteselecteditemsinresultslog1, 'D'},
        {form.AddnotetoResultsLog1, 'E'},
        {form.CalculateentryforResultsLog1, 'a'},
        {form.Quickconvert1, 'Q'},
        {form.Findunit1, 'F'},
        {form.Swapunits1, 'S'},
        {form.Copyresult1, 'p'},
        {form.Conversiontable1, 't'},
        {form.Convertpastedvalues1, 'v'},
        {form.Convertpastedvaluesascolumns1, 'n'},
        {form.Smallfontsize1, 'S'},
        {form.Mediumfontsize1, 'M'},
        {form.Largefontsize1, 'L'},
        {form.Usethousandsseparator1, 't'},
        {form.Scientificformat1, 'c'},
        {form.Englishspelling1, 'E'},
        {form.USAspelling1, 'U'},
        {form.Restoredefaultsettings1, 'R'},
        {form.Convertwhiletyping1, 'w'},
        {form.Asktosaveresultslog1, 'k'},
        {form.Contents1, 'C'},
        {form.Index1, 'I'},
        {form.About1, 'A'},
        {form.GiveAwayYourOwnBrandedVersion1, 'G'},
    };
    for (const auto& [item, key] : keys) {
        QString text = item->text();
        if (const qsizetype at = text.indexOf(QLatin1Char(key)); at >= 0 && !text.contains('&'))
            item->setText(text.insert(at, QLatin1Char('&')));
    }
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &form);
    f10->setObjectName(QStringLiteral("MenuShortcutF10"));
    QObject::connect(f10, &QShortcut::activated, &form,
                     [&form] { KeyboardAndColours::openMenu(form); });

    new KeyboardAndColours(form);
    applyColours(form);
}

} // namespace dravenholm
