// What assistive tools and keyboard users meet in the main window, read in the process through
// QAccessible and real key presses: named controls, named lists and rows, a Tab order in
// reading order, the menu bar by keyboard, and colours that stay readable on a dark scheme.
#include "AccessibilityTestSupport.h"
#include "CurrentSpelling.h"
#include "Dravenholm_AddLogText.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "HelpViewer.h"
#include "QtTestSupport.h"
#include "QuickConvert.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

using namespace dravenholm;
using testsupport::describeAccessible;

namespace {

// Each test builds a fresh main window on the European spelling and makes it the active window, so
// key presses reach it.
class MainWindowAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        SetCurrentSpelling(Spelling::Europe);
        form = std::make_unique<TFormDravenholm>();
        // Stopped so that timer's timeout never fires while a test runs.
        form->TimerSplashShow->stop();
        form->show();
        // Keyboard tests depend on the form being the active window. Because this is an ASSERT, a
        // platform that refuses activation stops the test here.
        QApplication::setActiveWindow(form.get());
        ASSERT_EQ(QApplication::activeWindow(), form.get());
    }
    void TearDown() override { form.reset(); }

    // The name an assistive tool reads, which need not be the widget's visible text.
    static QString nameOf(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    // data and boxes are declared before form, so they are built first and outlive it; TearDown
    // destroys form even earlier.
    testsupport::TempDataFolder data;
    testsupport::BoxGuard boxes;
    std::unique_ptr<TFormDravenholm> form;
};

} // namespace

TEST_F(MainWindowAccessibility, EveryControlHasANameAndIconButtonsADescriptionOfTheirOwn) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    int controls = 0;
    testsupport::forEachAccessible(window, [&](QAccessibleInterface* iface) {
        // Invisible nodes and the structural roles Client, ScrollBar and Grouping are skipped;
        // only real controls must have a name.
        if (iface->state().invisible || iface->role() == QAccessible::Client ||
            iface->role() == QAccessible::ScrollBar || iface->role() == QAccessible::Grouping)
            return;
        ++controls;
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
            << describeAccessible(iface).toStdString();
    });
    // A lower bound, so a walk that found almost nothing cannot pass by checking nothing.
    EXPECT_GT(controls, 80); // the menus, buttons, lists and their rows

    const struct {
        QWidget* widget;
        const char* name;
    } named[] = {
        {form->ListBoxConvertCategory, "Category"},
        {form->ListBoxConvertFromUnit, "Convert from Unit"},
        {form->ListBoxConvertToUnit, "Convert to Unit"},
        {form->EditFromValue, "Value"},
        {form->EditToValue, "Result"},
        {form->BitBtnOpenLogFile, "Open Results Log file"},
        {form->BitBtnCopyLogToClipboard, "Copy Results Log to clipboard"},
        {form->BitBtnCalculateEntry, "Calculate value for entry"},
        {form->BitBtnDivideBy10, "Divide by 10"},
    };
    for (const auto& n : named)
        EXPECT_EQ(nameOf(n.widget), n.name);
    // The icon buttons of the log say what they do, beyond their names.
    for (QPushButton* button :
         {form->BitBtnOpenLogFile, form->BitBtnSaveLogFile, form->BitBtnEmailLog,
          form->BitBtnPrintLog, form->BitBtnNewLog, form->BitBtnCopyLogToClipboard}) {
        const QString description =
            QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description);
        EXPECT_FALSE(description.isEmpty()) << button->objectName().toStdString();
        // A description equal to the name would add nothing for a screen reader.
        EXPECT_NE(description, nameOf(button));
    }
    // The decimals box is labelled "Decimal places" by its label, whatever number it shows.
    form->ComboBoxDecimalPlaces->setCurrentIndex(6);
    QStringList labels;
    // relations(Label) lists the widgets that label this one. Choosing index 6 first shows that
    // the name comes from the label, not from the number shown.
    const auto relations = QAccessible::queryAccessibleInterface(form->ComboBoxDecimalPlaces)
                               ->relations(QAccessible::Label);
    for (const auto& [label, relation] : relations)
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{QStringLiteral("Decimal places")});

    // The owner-drawn category rows carry their names.
    QAccessibleInterface* categories =
        QAccessible::queryAccessibleInterface(form->ListBoxConvertCategory);
    QStringList rows;
    testsupport::forEachAccessible(categories, [&](QAccessibleInterface* iface) {
        if (iface->role() == QAccessible::ListItem)
            rows << iface->text(QAccessible::Name);
    });
    // The row count and both ends confirm that every owner-drawn row is exposed, in list order.
    ASSERT_EQ(rows.size(), 24);
    EXPECT_EQ(rows.front(), "Acceleration");
    EXPECT_EQ(rows.back(), "Volume / Capacity");
}

TEST_F(MainWindowAccessibility, TabFollowsTheReadingOrderAndReachesConvert) {
    QStringList order;
    QWidget* start = form->ListBoxConvertCategory;
    QWidget* w = start;
    // Walks the focus ring once, from the category list back to it. Only widgets a Tab can reach
    // in this window are kept, so hidden, disabled, click-only and other-window widgets drop out.
    do {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == form.get())
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    const QStringList expected = {"ListBoxConvertCategory", "ListBoxConvertFromUnit",
                                  "ListBoxConvertToUnit",   "EditFromValue",
                                  "BitBtnCalculateEntry",   "BitBtnMultiplyBy2"};
    // Fails here when the chain is too short, before comparing its head with the expected list.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(order.mid(0, expected.size()), expected);
    // Past the first six, only the relative order of pairs is checked, so widgets added between
    // them do not break the test.
    const auto at = [&](const char* name) { return order.indexOf(QLatin1String(name)); };
    EXPECT_LT(at("BitBtnDivideBy10"), at("BitBtnCalulateResult"));
    EXPECT_LT(at("BitBtnCalulateResult"), at("ComboBoxDecimalPlaces"));
    EXPECT_LT(at("ComboBoxDecimalPlaces"), at("BitBtnAddToResultsLog"));
    EXPECT_LT(at("BitBtnAddToResultsLog"), at("BitBtnOpenLogFile"));
    EXPECT_LT(at("BitBtnAddNoteToLog"), at("MemoResultsLog"));

    // A real Tab from the entry's neighbour lands on Convert in turn.
    form->BitBtnDivideBy10->setFocus();
    // A real key event, so Qt's own focus handling must agree with the chain read above.
    QTest::keyClick(form->BitBtnDivideBy10, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtnCalulateResult);
}

TEST_F(MainWindowAccessibility, TheMenuOpensFromTheKeyboard) {
    // Mnemonics on the menu titles; the titles read as before.
    const std::pair<QMenu*, const char*> menus[] = {{form->File1, "File"},
                                                    {form->Edit1, "Edit"},
                                                    {form->Settings1, "Settings"},
                                                    {form->Help1, "Help"}};
    for (const auto& [menu, title] : menus) {
        // QKeySequence::mnemonic turns the ampersand letter into Alt+letter, which must be the
        // title's first letter. iconText gives the title without its ampersand.
        EXPECT_EQ(QKeySequence::mnemonic(menu->title()),
                  QKeySequence(Qt::ALT | QChar(title[0]).unicode()));
        EXPECT_EQ(menu->menuAction()->iconText(), title);
    }

    // F10, a lone Alt and Alt+F each open the File menu.
    const struct {
        const char* how;
        bool highlightsOnly;
        std::function<void()> keys;
    } ways[] = {
        {"Alt+F", false, [&] { QTest::keyClick(form->EditFromValue, Qt::Key_F, Qt::AltModifier); }},
        {"F10", false, [&] { QTest::keyClick(form->EditFromValue, Qt::Key_F10); }},
        {"Alt", true,
         [&] {
             // A lone tap: press carries the Alt modifier, the release none, as on a real
             // keyboard.
             QTest::keyPress(form->EditFromValue, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(form->EditFromValue, Qt::Key_Alt, Qt::NoModifier);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        form->EditFromValue->setFocus();
        QMenu* opened = nullptr;
        QAction* active = nullptr;
        // Posted before the keys, this zero-delay timer runs during qWait, after the keys are
        // handled. It records the popup and the bar's active action, then closes the popup so the
        // next way starts from a closed menu.
        QTimer::singleShot(0, form.get(), [&] {
            opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            active = form->MainMenu1->activeAction();
            if (opened)
                opened->close();
        });
        way.keys();
        QTest::qWait(50);
        // Open, or (a lone Alt under styles that do so) the menu bar on File, ready for Down.
        EXPECT_EQ(active, form->File1->menuAction());
        if (!way.highlightsOnly) {
            EXPECT_EQ(opened, form->File1);
        }
        // Cleanup between ways: close any popup still open, Escape out of a menu bar left
        // highlighted, and make the form active again for the next keys.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        QTest::keyClick(form->MainMenu1, Qt::Key_Escape);
        QApplication::setActiveWindow(form.get());
    }
}

// Inside each menu, every item except separators needs an access key, and no two items may share
// one.
TEST_F(MainWindowAccessibility, EveryMenuItemHasItsOwnAccessKey) {
    for (QMenu* menu : {form->File1, form->Edit1, form->Settings1, form->Help1}) {
        QSet<QKeySequence> keys;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            EXPECT_FALSE(key.isEmpty()) << item->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << "a second item on " << key.toString().toStdString();
            keys.insert(key);
        }
    }
    // Exit takes X rather than its first letter.
    EXPECT_EQ(QKeySequence::mnemonic(form->Exit1->text()), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_FALSE(QKeySequence::mnemonic(form->GiveAwayYourOwnBrandedVersion1->text()).isEmpty());

    // Alt+E, then Q: the Edit menu opens and its Quick convert item runs.
    form->EditFromValue->setFocus();
    // Posted before Alt+E, so it presses Q inside the Edit menu once that menu is open.
    QTimer::singleShot(0, form.get(), [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            QTest::keyClick(menu, Qt::Key_Q);
    });
    QTest::keyClick(form->EditFromValue, Qt::Key_E, Qt::AltModifier);
    QTest::qWait(50);
    // Asserted first, because the next lines dereference the pointer.
    ASSERT_NE(form->FormQuickConvert, nullptr);
    EXPECT_TRUE(form->FormQuickConvert->isVisible());
    form->FormQuickConvert->hide();
}

// Each label must reach a contrast of at least 4.5 against the window background, under a dark
// palette and again after the light palette is set back.
TEST_F(MainWindowAccessibility, ADarkSchemeKeepsTextReadable) {
    const QPalette light = form->palette();
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The dark palette is derived from the form's own light palette.
        const QPalette palette = dark ? testsupport::DarkPalette(light) : light;
        form->setPalette(palette);
        // Lets the palette-change events reach the child widgets before their colours are read.
        QCoreApplication::processEvents();
        for (QLabel* label : {form->LabelFromUnit, form->LabelToUnit, form->LabelConvertFromUnit,
                              form->LabelExplanation}) {
            // Polishing applies the style's palette before the colour is read.
            label->ensurePolished();
            const QColor text = label->palette().color(QPalette::WindowText);
            const QColor ground = form->palette().color(QPalette::Window);
            EXPECT_GE(testsupport::ContrastRatio(text, ground), 4.5)
                << label->objectName().toStdString();
        }
        // The factor line's link to the definitions, in the colour it is drawn in.
        QTextDocument explanation;
        // Parses the label's rich text to find its anchor. There must be exactly one link, and its
        // own foreground colour must also reach the contrast.
        explanation.setHtml(form->LabelExplanation->text());
        int links = 0;
        for (QTextBlock block = explanation.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    ++links;
                    EXPECT_GE(
                        testsupport::ContrastRatio(it.fragment().charFormat().foreground().color(),
                                                   form->palette().color(QPalette::Window)),
                        4.5);
                }
        EXPECT_EQ(links, 1);
        // Quick convert's problem and hint follow the scheme too.
        form->Quickconvert1->trigger();
        // The pointer is read after triggering the Quick convert action, which makes that window
        // available under this name.
        TFormQuickConvert* popUp = form->FormQuickConvert;
        popUp->setPalette(palette);
        QCoreApplication::processEvents();
        // Looked up by object name; the ASSERT stops a renamed label here instead of dereferencing
        // null.
        for (const char* name : {"LabelQueryProblem", "LabelQueryHint"}) {
            auto* label = popUp->findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr) << name;
            const QColor text = label->palette().color(QPalette::WindowText);
            const QColor ground = popUp->palette().color(QPalette::Window);
            EXPECT_GE(testsupport::ContrastRatio(text, ground), 4.5) << name;
        }
        popUp->hide();
    }
}

// Needs no fixture: each window is built on its own. The walk also skips ToolBar and Separator
// nodes, which carry no name to check.
TEST(OtherWindowsAccessibility, TheirControlsAreNamed) {
    TFormDravenholm_LogText amend;
    TFormDravenholmHelp help;
    TFormDravenholmSplash splash;
    for (QWidget* window : {static_cast<QWidget*>(&amend), static_cast<QWidget*>(&help),
                            static_cast<QWidget*>(&splash)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        int controls = 0;
        testsupport::forEachAccessible(
            QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* iface) {
                const QAccessible::Role role = iface->role();
                if (iface->state().invisible || role == QAccessible::Client ||
                    role == QAccessible::ScrollBar || role == QAccessible::Grouping ||
                    role == QAccessible::ToolBar || role == QAccessible::Separator)
                    return;
                ++controls;
                EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                    << describeAccessible(iface).toStdString();
            });
        // At least two counted controls per window, so an empty walk cannot pass.
        EXPECT_GE(controls, 2);
        window->hide();
    }
}
