// The main window's construction: its controls and their layout, the menu bar, and the wiring
// of every control and menu item to its handler.
#include "Dravenholm_MainForm.h"

#include "ClickFilter.h"
#include "Dravenholm_Branding_001.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "Glyphs.h"
#include "LogHistory.h"
#include "MainFormAccessibility.h"
#include "Picture.h"
#include "RightEdit.h"
#include "SessionEnd.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>

#include <cmath>
#include <functional>

namespace dravenholm {

namespace {
// Lists draw their rows at a fixed height kept in a property of the list.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Keeps the style's measure of the row but takes its height from
    // ConversionPanel::ListItemHeight of the owning list, so every row of that list has the same
    // height; a delegate whose parent is not a QListWidget keeps the style's height.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const auto* list = qobject_cast<const QListWidget*>(parent()))
            size.setHeight(ConversionPanel::ListItemHeight(list));
        return size;
    }
};

// The category list: every row drawn by the conversion part's draw-item handler.
class CategoryDelegate : public FixedHeightDelegate {
public:
    // The list is the delegate's parent, which is how sizeHint finds it and how the delegate is
    // deleted with the list; the panel is only pointed to, not owned.
    CategoryDelegate(ConversionPanel* panel, QListWidget* list)
        : FixedHeightDelegate(list), panel_(panel) {}

    // Hands the whole drawing to the panel's draw-item handler with the row number, the cell
    // rectangle and its state (selected, focused and so on); the style draws nothing of its own
    // here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        panel_->ListBoxConvertCategoryDrawItem(painter, index.row(), option.rect, option.state);
    }

private:
    ConversionPanel* panel_;
};

// Every label is made with plain text, so a text holding markup is shown as written;
// LabelExplanation alone switches to rich text afterwards. Geometry is absolute in the fixed-size
// client area, with no layout.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

// Auto-default is turned off for each button made here, so taking the focus never makes one of
// them the default; the Convert button is made default on its own.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// A button with no caption: the 16 by 16 glyph is its face and the hint its only text.
QPushButton* MakeGlyphButton(QWidget* parent, const char* name, Glyph glyph, const QString& hint,
                             const QRect& geometry) {
    QPushButton* button = MakeButton(parent, name, QString(), geometry);
    button->setIcon(GlyphIcon(glyph));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    return button;
}

// Uniform item sizes go with the delegates' fixed row heights: every row is the same height, so
// the list may measure one row and use it for all. With no horizontal scroll bar, long names are
// cut with an ellipsis at the right.
QListWidget* MakeList(QWidget* parent, const char* name, const QRect& geometry) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideRight);
    return list;
}

// Each menu item takes its member's name as its object name, as the controls do.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QLatin1String(name));
    return action;
}

// The menu and the action that shows it on the bar get separate object names: "File1" gives the
// menu "File1" and its action "File1Action".
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name) + QLatin1String("Action"));
    return menu;
}
} // namespace

// The steps run in an order each needs. The controls and the menus must exist before
// connectHandlers wires them, and before FormCreate fills the category list and shows or hides the
// give-away items of the menu bar. UpdateUndoItems needs Undo1 and Redo1 from CreateMenus. The
// accessibility pass comes once every control and item exists.
TFormDravenholm::TFormDravenholm(QWidget* parent)
    : QMainWindow(parent), ConversionPanel(*this, this), ResultsLogPanel(*this, this) {
    setObjectName(QStringLiteral("FormDravenholm"));
    setWindowTitle(QStringLiteral("Dravenholm"));
    // System menu and minimise button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    createControls();
    // menuBar() makes the window's bar on its first call; CreateMenus fills it and keeps it as
    // MainMenu1.
    CreateMenus(menuBar());
    connectHandlers();
    UpdateUndoItems();
    MakeMainWindowAccessible(*this);
    // Key preview: the window sees every key press before the focused control. The one filter
    // on the application also serves the entry's keys, the links' presses and the free area,
    // so each event reaches it once.
    qApp->installEventFilter(this);
    FormCreate();
    LoadExtraOptions();
    // A failure while saving at logout keeps the session: the log is still unsaved.
    platform::OnSessionEnding(this, [this](bool mayAsk) {
        // This is the answer kept if CommitSessionData fails: false with mayAsk, which asks the
        // desktop to keep the session, and true without it.
        bool goOn = !mayAsk;
        platform::RunReported([&] { goOn = CommitSessionData(mayAsk); });
        return goOn;
    });
}

// The filter was installed on the whole application, so it must come off before the window is
// gone; qApp is null once the application object has been destroyed, hence the check.
TFormDravenholm::~TFormDravenholm() {
    if (qApp)
        qApp->removeEventFilter(this);
}

// Every control is placed at fixed coordinates inside a client area of ClientWidth by
// ClientHeight; the parts' controls are made here too, through CreateConversionControls and
// CreateLogControls.
void TFormDravenholm::createControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    // The client area paints its own background in the window colour, under every control placed
    // on it.
    client_->setFixedSize(ClientWidth, ClientHeight);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);
    // With the main window's layout fixed to its size hint, the window takes the client area's
    // fixed size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QWidget* c = client_;
    // Pictures are made at the screen's pixel ratio so they stay sharp. With a ratio of 2, the
    // placeholder holds twice as many pixels each way as SupplierLogoSize, yet measures the same
    // on screen once setDevicePixelRatio is given that ratio.
    const qreal ratio = qApp->devicePixelRatio();

    ImageDravenholmBanner = new platform::Picture(c);
    ImageDravenholmBanner->setObjectName(QStringLiteral("ImageDravenholmBanner"));
    // The banner spans the full client width; DrawBrandingPictures later sizes its picture from
    // this geometry.
    ImageDravenholmBanner->setGeometry(0, 0, ClientWidth, 81);

    ImageSupplier_MainForm = new platform::Picture(c);
    ImageSupplier_MainForm->setObjectName(QStringLiteral("ImageSupplier_MainForm"));
    ImageSupplier_MainForm->setGeometry(218, 8, 350, 65);
    {
        // The design placeholder: an empty picture of the logo's size, covered at first show.
        QPixmap placeholder(SupplierLogoSize * ratio);
        placeholder.setDevicePixelRatio(ratio);
        placeholder.fill(Qt::transparent);
        ImageSupplier_MainForm->setPixmap(placeholder);
    }
    ImageSupplier_MainForm->setCursor(Qt::PointingHandCursor);

    const QFont linkFont = [] {
        QFont font = platform::PlatformFont(platform::FontRole::Tahoma, 11);
        font.setUnderline(true);
        return font;
    }();
    // The address label starts empty; FormCreate puts the supplier address into it.
    LabelProvidedByWebAddress =
        MakeLabel(c, "LabelProvidedByWebAddress", QString(), QRect(2, 55, 195, 15));
    LabelProvidedByWebAddress->setFont(linkFont);
    LabelProvidedByWebAddress->setAlignment(Qt::AlignCenter);
    platform::SetTextColour(LabelProvidedByWebAddress, QColor(0x00, 0x00, 0xee));
    LabelProvidedByWebAddress->setCursor(Qt::PointingHandCursor);

    LabelGiveAwayYourOwn =
        MakeLabel(c, "LabelGiveAwayYourOwn", QStringLiteral("Give away your own branded version!"),
                  QRect(10, 59, 200, 15));
    LabelGiveAwayYourOwn->setFont(linkFont);
    // adjustSize replaces the 200-pixel width of the rectangle with the width of the text, so the
    // clickable area is the text itself. FormCreate hides this label.
    LabelGiveAwayYourOwn->adjustSize();
    platform::SetTextColour(LabelGiveAwayYourOwn, QColor(0x00, 0x00, 0xee));
    LabelGiveAwayYourOwn->setCursor(Qt::PointingHandCursor);
    platform::OnClick(LabelGiveAwayYourOwn, [this] { LabelGiveAwayYourOwnClick(); });

    // The conversion part's controls come first; the log's, made after them, lie above them
    // wherever they overlap.
    CreateConversionControls(c);
    CreateLogControls(c);

    // A repeating one-second timer, started before the event loop runs; its timeout reaches
    // TimerSplashShowTimer through connectHandlers.
    TimerSplashShow = new QTimer(this);
    TimerSplashShow->setObjectName(QStringLiteral("TimerSplashShow"));
    TimerSplashShow->setInterval(1000);
    TimerSplashShow->start();

    // Tab order follows the way the user works: lists, entry, buttons, log.
    QWidget* order[] = {ListBoxConvertCategory,
                        ListBoxConvertFromUnit,
                        ListBoxConvertToUnit,
                        EditFromValue,
                        BitBtnCalculateEntry,
                        BitBtnMultiplyBy2,
                        BitBtnMultiplyBy3,
                        BitBtnMultiplyBy4,
                        BitBtnMultiplyBy5,
                        BitBtnMultiplyBy10,
                        BitBtnReciprocal,
                        BitBtnDivideBy2,
                        BitBtnDivideBy3,
                        BitBtnDivideBy4,
                        BitBtnDivideBy5,
                        BitBtnDivideBy10,
                        BitBtnCalulateResult,
                        ComboBoxDecimalPlaces,
                        BitBtnAddToResultsLog,
                        BitBtnOpenLogFile,
                        BitBtnSaveLogFile,
                        BitBtnEmailLog,
                        BitBtnPrintLog,
                        BitBtnNewLog,
                        BitBtnCopyLogToClipboard,
                        BitBtnDeleteLogLine,
                        BitBtnCalculatorStringToLog,
                        BitBtnAddNoteToLog,
                        MemoResultsLog};
    // Links each widget to the next: 29 widgets in 28 calls. EditToValue is left out, as it takes
    // the focus only by click.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The log is raised over its siblings. The frame of the button row covers y 436 to 468 and the
    // log begins at 468, so raising the log draws its top edge over the frame's bottom row.
    MemoResultsLog->raise();
    // The window opens ready for a value to be typed.
    EditFromValue->setFocus();
}

// The category list runs down the left. The from and to columns start at x 220 and x 396, each 165
// wide, with the entry, its buttons and the result below them.
void ConversionPanel::CreateConversionControls(QWidget* c) {
    ListBoxConvertCategory = MakeList(c, "ListBoxConvertCategory", QRect(4, 86, 201, 482));
    // Category rows are painted by the panel itself; the two unit lists below keep the default
    // painting and only take the fixed row height.
    ListBoxConvertCategory->setItemDelegate(new CategoryDelegate(this, ListBoxConvertCategory));

    LabelConvertFromUnit = MakeLabel(c, "LabelConvertFromUnit", QStringLiteral("Convert from Unit"),
                                     QRect(220, 86, 165, 15));
    ListBoxConvertFromUnit = MakeList(c, "ListBoxConvertFromUnit", QRect(220, 102, 165, 200));
    ListBoxConvertFromUnit->setItemDelegate(new FixedHeightDelegate(ListBoxConvertFromUnit));
    LabelConvertToUnit = MakeLabel(c, "LabelConvertToUnit", QStringLiteral("Convert to Unit"),
                                   QRect(396, 86, 165, 15));
    ListBoxConvertToUnit = MakeList(c, "ListBoxConvertToUnit", QRect(396, 102, 165, 200));
    ListBoxConvertToUnit->setItemDelegate(new FixedHeightDelegate(ListBoxConvertToUnit));

    LabelFromUnit = MakeLabel(c, "LabelFromUnit", QString(), QRect(220, 305, 165, 16));
    LabelToUnit = MakeLabel(c, "LabelToUnit", QString(), QRect(396, 305, 165, 16));
    // The two unit labels under the lists are bold and dark blue; they start empty.
    for (QLabel* label : {LabelFromUnit, LabelToUnit}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        platform::SetTextColour(label, QColor(0x0c, 0x35, 0x60));
    }
    // Made at y 354 and hidden; FormCreate moves it down to DecimalsRowTop (380), the row of the
    // "Dec:" label and the decimals box.
    LabelScientificFormat = MakeLabel(
        c, "LabelScientificFormat", QStringLiteral("Scientific format"), QRect(396, 354, 165, 19));
    LabelScientificFormat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelScientificFormat->hide();

    // Free room under the x and divide buttons, beside "Add to Results Log".
    LabelExplanation = MakeLabel(c, "LabelExplanation", QString(), QRect(220, 403, 174, 30));
    LabelExplanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::SetTextColour(LabelExplanation, QColor(0x50, 0x50, 0x50));
    // MakeLabel's plain text is overridden here. The explanation holds links, which a mouse click
    // activates and ConnectConversionHandlers passes to LabelExplanationLinkActivated.
    LabelExplanation->setTextFormat(Qt::RichText);
    LabelExplanation->setTextInteractionFlags(Qt::LinksAccessibleByMouse);

    EditFromValue = new TRightEdit(c);
    EditFromValue->setObjectName(QStringLiteral("EditFromValue"));
    EditFromValue->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    EditFromValue->setGeometry(220, 325, 137, 22);
    EditFromValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Sits right of the entry: the entry ends at 357, and this 24-pixel button fills 361 to 385,
    // the end of the from column.
    BitBtnCalculateEntry =
        MakeGlyphButton(c, "BitBtnCalculateEntry", Glyph::Calculator,
                        QStringLiteral("Calculate value for entry"), QRect(361, 324, 24, 24));

    // The equals sign fills the 11-pixel gap between the from column (ending at 385) and the to
    // column (starting at 396).
    LabelEqualSign = MakeLabel(c, "LabelEqualSign", EqualSign(), QRect(385, 325, 11, 22));
    LabelEqualSign->setAlignment(Qt::AlignCenter);

    EditToValue = new QLineEdit(c);
    EditToValue->setObjectName(QStringLiteral("EditToValue"));
    EditToValue->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    EditToValue->setGeometry(396, 325, 165, 22);
    EditToValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The result is shown, not typed: it is read-only and takes the focus by click only, so Tab
    // passes over it while a click can still select its text.
    EditToValue->setReadOnly(true);
    EditToValue->setFocusPolicy(Qt::ClickFocus);

    // The x and divide buttons: two rows under the entry, filling its column.
    const int rowLeft = 220;
    const int rowWidth = 165;
    // Splits the 165-pixel column into count buttons with 2-pixel gaps. It rounds each edge rather
    // than each width, so the row always ends exactly at 385. With count 5 the step is 167 / 5 =
    // 33.4: button 0 spans 220 to 251, button 1 spans 253 to 285 and button 4 spans 354 to 385, so
    // widths are 31 or 32.
    auto rowRect = [&](int i, int count, int top) {
        const double step = (rowWidth + 2.0) / count;
        const int left = rowLeft + static_cast<int>(std::lround(i * step));
        const int right = rowLeft + static_cast<int>(std::lround((i + 1) * step)) - 2;
        return QRect(left, top, right - left, 23);
    };
    BitBtnMultiplyBy2 =
        MakeButton(c, "BitBtnMultiplyBy2", QStringLiteral("x2"), rowRect(0, 5, 352));
    BitBtnMultiplyBy3 =
        MakeButton(c, "BitBtnMultiplyBy3", QStringLiteral("x3"), rowRect(1, 5, 352));
    BitBtnMultiplyBy4 =
        MakeButton(c, "BitBtnMultiplyBy4", QStringLiteral("x4"), rowRect(2, 5, 352));
    BitBtnMultiplyBy5 =
        MakeButton(c, "BitBtnMultiplyBy5", QStringLiteral("x5"), rowRect(3, 5, 352));
    BitBtnMultiplyBy10 =
        MakeButton(c, "BitBtnMultiplyBy10", QStringLiteral("x10"), rowRect(4, 5, 352));
    // The second row has six buttons, reciprocal first; FormCreate sets the divide captions with
    // the ÷ sign.
    BitBtnReciprocal = MakeButton(c, "BitBtnReciprocal", QStringLiteral("1/x"), rowRect(0, 6, 377));
    BitBtnDivideBy2 = MakeButton(c, "BitBtnDivideBy2", QString(), rowRect(1, 6, 377));
    BitBtnDivideBy3 = MakeButton(c, "BitBtnDivideBy3", QString(), rowRect(2, 6, 377));
    BitBtnDivideBy4 = MakeButton(c, "BitBtnDivideBy4", QString(), rowRect(3, 6, 377));
    BitBtnDivideBy5 = MakeButton(c, "BitBtnDivideBy5", QString(), rowRect(4, 6, 377));
    BitBtnDivideBy10 = MakeButton(c, "BitBtnDivideBy10", QString(), rowRect(5, 6, 377));

    BitBtnCalulateResult =
        MakeButton(c, "BitBtnCalulateResult", QStringLiteral("Convert"), QRect(396, 351, 165, 25));
    BitBtnCalulateResult->setIcon(GlyphIcon(Glyph::Convert));
    BitBtnCalulateResult->setIconSize(QSize(16, 16));
    BitBtnCalulateResult->setToolTip(QStringLiteral("Calculate conversion result"));
    // Convert is the one button made default in the window.
    BitBtnCalulateResult->setDefault(true);

    LabelDecimalPlaces =
        MakeLabel(c, "LabelDecimalPlaces", QStringLiteral("Dec:"), QRect(398, 380, 30, 19));
    LabelDecimalPlaces->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ComboBoxDecimalPlaces = new QComboBox(c);
    ComboBoxDecimalPlaces->setObjectName(QStringLiteral("ComboBoxDecimalPlaces"));
    ComboBoxDecimalPlaces->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    ComboBoxDecimalPlaces->setGeometry(430, 379, 56, 20);
    // Items run from 0 to 16, so an item's index equals its number of decimals, and 17 visible
    // items show them all without scrolling. FormCreate picks index 6, which is six decimals.
    ComboBoxDecimalPlaces->setMaxVisibleItems(17);
    for (int decimals = 0; decimals <= 16; ++decimals)
        ComboBoxDecimalPlaces->addItem(QString::number(decimals));

    BitBtnAddToResultsLog = MakeButton(
        c, "BitBtnAddToResultsLog", QStringLiteral("Add to Results Log"), QRect(400, 400, 162, 22));
    BitBtnAddToResultsLog->setIcon(GlyphIcon(Glyph::AddToLog));
    BitBtnAddToResultsLog->setIconSize(QSize(16, 16));

    // One icon per category, in category order, so a category's number is also its icon's index in
    // ImageList1.
    for (int category = 0; category < CategoryCount; ++category)
        ImageList1.append(CategoryIcon(category));
}

void ResultsLogPanel::CreateLogControls(QWidget* c) {
    Bevel1 = new QFrame(c);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    // The frame holds the log's button row and meets the log's top edge.
    Bevel1->setGeometry(220, 436, 341, 33);
    LabelResultsLog =
        MakeLabel(c, "LabelResultsLog", QStringLiteral("Results Log"), QRect(226, 440, 60, 24));
    LabelResultsLog->adjustSize();
    // Centres the label on y 452, the middle of the 24-pixel button row that starts at 440: a
    // label 15 high gets its top at 452 - 7 = 445.
    LabelResultsLog->move(224, 452 - LabelResultsLog->height() / 2);

    // member points at the field to be filled, so one loop can both make each button and store it
    // in its member.
    struct LogButton {
        QPushButton** member;
        const char* name;
        Glyph glyph;
        const char* hint;
        int left;
    };
    // Buttons sit 24 pixels apart (23 wide plus 1) in three groups: file commands from 288, log
    // editing from 400, and entry and note from 508. Wider steps between the groups set them
    // apart.
    const LogButton logButtons[] = {
        {&BitBtnOpenLogFile, "BitBtnOpenLogFile", Glyph::OpenFile, "Open Results Log file", 288},
        {&BitBtnSaveLogFile, "BitBtnSaveLogFile", Glyph::SaveFile, "Save Results Log file", 312},
        {&BitBtnEmailLog, "BitBtnEmailLog", Glyph::Email, "Email Results Log", 336},
        {&BitBtnPrintLog, "BitBtnPrintLog", Glyph::Print, "Print Results Log", 360},
        {&BitBtnNewLog, "BitBtnNewLog", Glyph::ClearLog, "Clear Results Log", 400},
        {&BitBtnCopyLogToClipboard, "BitBtnCopyLogToClipboard", Glyph::Copy,
         "Copy Results Log to clipboard", 424},
        {&BitBtnDeleteLogLine, "BitBtnDeleteLogLine", Glyph::DeleteText, "Delete selected text",
         448},
        {&BitBtnCalculatorStringToLog, "BitBtnCalculatorStringToLog", Glyph::CalculatorToLog,
         "Calculate entry for Results Log", 508},
        {&BitBtnAddNoteToLog, "BitBtnAddNoteToLog", Glyph::EditLog, "Edit Results Log", 532},
    };
    for (const LogButton& b : logButtons)
        *b.member = MakeGlyphButton(c, b.name, b.glyph, QString::fromLatin1(b.hint),
                                    QRect(b.left, 440, 23, 24));

    MemoResultsLog = new QPlainTextEdit(c);
    MemoResultsLog->setObjectName(QStringLiteral("MemoResultsLog"));
    MemoResultsLog->setFont(platform::PlatformFont(platform::FontRole::Tahoma, 11));
    MemoResultsLog->setGeometry(220, 468, 341, 93);
    // The log is changed only by commands: the user can select and copy its text with the mouse or
    // keyboard but not type into it. It wraps at the widget's width, hence no horizontal scroll
    // bar.
    MemoResultsLog->setReadOnly(true);
    MemoResultsLog->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    MemoResultsLog->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoResultsLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoResultsLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Undo and Redo keep their own compact history of the log's commands; the document's would
    // hold a second copy of every text that went into the log.
    MemoResultsLog->document()->setUndoRedoEnabled(false);

    // A list made with the same helper but hidden at once and only 10 by 10; it is never placed in
    // the tab order.
    ListBoxLoadLogEntries = MakeList(c, "ListBoxLoadLogEntries", QRect(0, 0, 10, 10));
    ListBoxLoadLogEntries->hide();
    // A text document, not a widget, owned by window_ as its parent and deleted with it.
    RichEditResultsLogCopy = new QTextDocument(window_);
    RichEditResultsLogCopy->setObjectName(QStringLiteral("RichEditResultsLogCopy"));
}

// The window's menu bar becomes MainMenu1, and every item keeps its member's name as its object
// name.
void MainMenuActions::CreateMenus(QMenuBar* bar) {
    MainMenu1 = bar;
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    File1 = AddMenu(MainMenu1, "File1", QStringLiteral("File"));
    Openresultslogfile1 =
        AddItem(File1, "Openresultslogfile1", QStringLiteral("Open Results Log file"));
    Savelresultsogfile1 =
        AddItem(File1, "Savelresultsogfile1", QStringLiteral("Save Results Log file"));
    N1 = AddSeparator(File1, "N1");
    Emailresultslog1 = AddItem(File1, "Emailresultslog1", QStringLiteral("Email Results Log"));
    Printresultslog1 = AddItem(File1, "Printresultslog1", QStringLiteral("Print Results Log"));
    N4 = AddSeparator(File1, "N4");
    Exit1 = AddItem(File1, "Exit1", QStringLiteral("Exit"));

    Edit1 = AddMenu(MainMenu1, "Edit1", QStringLiteral("Edit"));
    // Undo and Redo of the results log; their texts follow the history (UpdateUndoItems).
    Undo1 = AddItem(Edit1, "Undo1", QStringLiteral("&Undo"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = AddItem(Edit1, "Redo1", QStringLiteral("&Redo"));
    Redo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // With window context, these keys work wherever the focus is in the window. When the entry has
    // the focus, the window's event filter turns down the entry's claim on these sequences, so
    // they reach Undo and Redo; Redo answers both Ctrl+Shift+Z and Ctrl+Y.
    for (QAction* item : {Undo1, Redo1})
        item->setShortcutContext(Qt::WindowShortcut);
    N10 = AddSeparator(Edit1, "N10");
    Clearresultslog1 = AddItem(Edit1, "Clearresultslog1", QStringLiteral("Clear Results log"));
    Copyresultslogtoclipboard1 = AddItem(Edit1, "Copyresultslogtoclipboard1",
                                         QStringLiteral("Copy Results Log to clipboard"));
    Deleteselecteditemsinresultslog1 =
        AddItem(Edit1, "Deleteselecteditemsinresultslog1",
                QStringLiteral("Delete selected text in Results Log"));
    N3 = AddSeparator(Edit1, "N3");
    AddnotetoResultsLog1 =
        AddItem(Edit1, "AddnotetoResultsLog1", QStringLiteral("Edit text in Results Log"));
    CalculateentryforResultsLog1 = AddItem(Edit1, "CalculateentryforResultsLog1",
                                           QStringLiteral("Calculate entry for Results Log"));
    N8 = AddSeparator(Edit1, "N8");
    Quickconvert1 = AddItem(Edit1, "Quickconvert1", QStringLiteral("Quick convert…"));
    Quickconvert1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Findunit1 = AddItem(Edit1, "Findunit1", QStringLiteral("Find unit…"));
    Findunit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    Swapunits1 = AddItem(Edit1, "Swapunits1", QStringLiteral("Swap units"));
    Swapunits1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Copyresult1 = AddItem(Edit1, "Copyresult1", QStringLiteral("Copy result"));
    Copyresult1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // The conversion commands work window-wide in the same way, the entry included.
    for (QAction* item : {Quickconvert1, Findunit1, Swapunits1, Copyresult1})
        item->setShortcutContext(Qt::WindowShortcut);
    // Many values of the current pair into the log at once.
    AddSeparator(Edit1, "N9");
    Conversiontable1 = AddItem(Edit1, "Conversiontable1", QStringLiteral("Conversion table…"));
    Conversiontable1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Convertpastedvalues1 =
        AddItem(Edit1, "Convertpastedvalues1", QStringLiteral("Convert pasted values"));
    Convertpastedvalues1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    Convertpastedvaluesascolumns1 =
        AddItem(Edit1, "Convertpastedvaluesascolumns1",
                QStringLiteral("Convert pasted values and copy as columns"));
    Convertpastedvaluesascolumns1->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    for (QAction* item : {Conversiontable1, Convertpastedvalues1, Convertpastedvaluesascolumns1})
        item->setShortcutContext(Qt::WindowShortcut);

    Settings1 = AddMenu(MainMenu1, "Settings1", QStringLiteral("Settings"));
    Smallfontsize1 = AddItem(Settings1, "Smallfontsize1", QStringLiteral("Small font size"));
    Mediumfontsize1 = AddItem(Settings1, "Mediumfontsize1", QStringLiteral("Medium font size"));
    Largefontsize1 = AddItem(Settings1, "Largefontsize1", QStringLiteral("Large font size"));
    N7 = AddSeparator(Settings1, "N7");
    Usethousandsseparator1 = AddItem(Settings1, "Usethousandsseparator1",
                                     QStringLiteral("Use thousands separator in results"));
    Scientificformat1 =
        AddItem(Settings1, "Scientificformat1", QStringLiteral("Results in Scientific format"));
    N5 = AddSeparator(Settings1, "N5");
    Englishspelling1 = AddItem(Settings1, "Englishspelling1", QStringLiteral("European spelling"));
    USAspelling1 = AddItem(Settings1, "USAspelling1", QStringLiteral("USA spelling"));
    N6 = AddSeparator(Settings1, "N6");
    Restoredefaultsettings1 =
        AddItem(Settings1, "Restoredefaultsettings1", QStringLiteral("Restore default settings"));
    N9 = AddSeparator(Settings1, "N9");
    Convertwhiletyping1 =
        AddItem(Settings1, "Convertwhiletyping1", QStringLiteral("Convert while typing"));
    // Convert while typing and ask-to-save show their state by a check mark. The ask-to-save item
    // has no handler of its own apart from SaveExtraOptions, which keeps its new state.
    Convertwhiletyping1->setCheckable(true);
    Asktosaveresultslog1 = AddItem(Settings1, "Asktosaveresultslog1",
                                   QStringLiteral("Ask to save the results log when closing"));
    Asktosaveresultslog1->setCheckable(true);
    for (QAction* item : {Smallfontsize1, Mediumfontsize1, Largefontsize1, Usethousandsseparator1,
                          Scientificformat1, Englishspelling1, USAspelling1})
        item->setCheckable(true);

    Help1 = AddMenu(MainMenu1, "Help1", QStringLiteral("Help"));
    Contents1 = AddItem(Help1, "Contents1", QStringLiteral("Contents ...     "));
    Contents1->setShortcut(QKeySequence(Qt::Key_F1));
    Contents1->setShortcutContext(Qt::WindowShortcut);
    Index1 = AddItem(Help1, "Index1", QStringLiteral("Index ..."));
    N2 = AddSeparator(Help1, "N2");
    About1 = AddItem(Help1, "About1", QStringLiteral("About"));

    // These two actions sit on the bar itself rather than in a menu: a disabled ">" as a spacer,
    // then the give-away item. FormCreate shows or hides both by ShowGiveAway.
    GiveAwaySpacing = MainMenu1->addAction(QStringLiteral(">"));
    GiveAwaySpacing->setObjectName(QStringLiteral("GiveAwaySpacing"));
    GiveAwaySpacing->setEnabled(false);
    GiveAwayYourOwnBrandedVersion1 =
        MainMenu1->addAction(QStringLiteral("Add-Your-Logo-And-Give-Away-Dravenholm-For-Free!"));
    GiveAwayYourOwnBrandedVersion1->setObjectName(QStringLiteral("GiveAwayYourOwnBrandedVersion1"));
}

// Turns the list's two signals into one click. A mouse press on a new row changes the current row
// while the button is still down, so currentRowChanged runs the handler and sets
// rowChangedByPress_. The pressed signal that follows finds the flag set, clears it and runs
// nothing. A press on the row already current changes nothing, so pressed finds the flag clear and
// runs the handler. Arrow keys change the row with no button down and raise no pressed, so the
// handler runs once.
void ConversionPanel::WatchListClicks(QObject* context, QListWidget* list,
                                      void (ConversionPanel::*handler)()) {
    // A list's click: the user chose a row with the mouse or the keyboard, or pressed the row
    // that was already chosen. Rows selected from code (SelectRow) raise nothing.
    QObject::connect(list, &QListWidget::currentRowChanged, context, [this, handler](int row) {
        // -1 comes when the list loses its current row, as when it is cleared; there is no row to
        // handle.
        if (row < 0)
            return;
        rowChangedByPress_ = QGuiApplication::mouseButtons() != Qt::NoButton;
        platform::RunReported([&] { (this->*handler)(); });
    });
    QObject::connect(list, &QAbstractItemView::pressed, context,
                     [this, handler](const QModelIndex&) {
                         const bool handled = rowChangedByPress_;
                         // The flag is cleared on each press, so it covers only the press that set
                         // it.
                         rowChangedByPress_ = false;
                         if (!handled)
                             platform::RunReported([&] { (this->*handler)(); });
                     });
}

// Wraps each panel handler in a slot that runs it through platform::RunReported.
void ConversionPanel::ConnectConversionHandlers(QObject* context) {
    auto run = [this](void (ConversionPanel::*handler)()) {
        return [this, handler] { platform::RunReported([&] { (this->*handler)(); }); };
    };

    // The window is passed as context, so these connections end when the window is destroyed.
    WatchListClicks(context, ListBoxConvertCategory, &ConversionPanel::ListBoxConvertCategoryClick);
    WatchListClicks(context, ListBoxConvertFromUnit, &ConversionPanel::ListBoxConvertFromUnitClick);
    WatchListClicks(context, ListBoxConvertToUnit, &ConversionPanel::ListBoxConvertToUnitClick);

    QObject::connect(EditFromValue, &QLineEdit::textChanged, context,
                     run(&ConversionPanel::EditFromValueChange));
    // Both slots hang on the same signal, and Qt calls them in connection order, so
    // EditFromValueChange has run before ConvertAsTyped.
    QObject::connect(EditFromValue, &QLineEdit::textChanged, context,
                     run(&ConversionPanel::ConvertAsTyped));
    QObject::connect(EditToValue, &QLineEdit::textChanged, context,
                     run(&ConversionPanel::EditToValueChange));
    QObject::connect(BitBtnCalulateResult, &QPushButton::clicked, context,
                     run(&ConversionPanel::BitBtnCalulateResultClick));
    // activated fires only when the user picks an item, not when code sets the index, so
    // FormCreate's choice of six decimals runs no handler.
    QObject::connect(ComboBoxDecimalPlaces, &QComboBox::activated, context,
                     run(&ConversionPanel::ComboBoxDecimalPlacesClick));
    QObject::connect(BitBtnCalculateEntry, &QPushButton::clicked, context,
                     run(&ConversionPanel::BitBtnCalculateEntryClick));
    // All eleven buttons share one handler, which receives the pressed button to tell them apart.
    for (QPushButton* button :
         {BitBtnMultiplyBy2, BitBtnMultiplyBy3, BitBtnMultiplyBy4, BitBtnMultiplyBy5,
          BitBtnMultiplyBy10, BitBtnReciprocal, BitBtnDivideBy2, BitBtnDivideBy3, BitBtnDivideBy4,
          BitBtnDivideBy5, BitBtnDivideBy10})
        QObject::connect(button, &QPushButton::clicked, context, [this, button] {
            platform::RunReported([&] { BitBtnMultiplyBy2Click(button); });
        });
    QObject::connect(
        LabelExplanation, &QLabel::linkActivated, context, [this](const QString& link) {
            // The link text is copied into the inner lambda.
            platform::RunReported([this, link] { LabelExplanationLinkActivated(link); });
        });
}

void ResultsLogPanel::ConnectLogHandlers(QObject* context) {
    // Each button and its menu item share one handler; the window connects the menu items.
    const std::pair<QPushButton*, void (ResultsLogPanel::*)()> logButtons[] = {
        {BitBtnOpenLogFile, &ResultsLogPanel::BitBtnOpenLogFileClick},
        {BitBtnSaveLogFile, &ResultsLogPanel::BitBtnSaveLogFileClick},
        {BitBtnEmailLog, &ResultsLogPanel::BitBtnEmailLogClick},
        {BitBtnPrintLog, &ResultsLogPanel::BitBtnPrintLogClick},
        {BitBtnNewLog, &ResultsLogPanel::BitBtnNewLogClick},
        {BitBtnCopyLogToClipboard, &ResultsLogPanel::BitBtnCopyLogToClipboardClick},
        {BitBtnDeleteLogLine, &ResultsLogPanel::BitBtnDeleteLogLineClick},
        {BitBtnCalculatorStringToLog, &ResultsLogPanel::BitBtnCalculatorStringToLogClick},
        {BitBtnAddNoteToLog, &ResultsLogPanel::BitBtnAddNoteToLogClick},
    };
    for (const auto& [button, handler] : logButtons)
        QObject::connect(button, &QPushButton::clicked, context, [this, handler = handler] {
            platform::RunReported([&] { (this->*handler)(); });
        });
}

// Wires the parts first, then the window's own button, the menu items, the supplier logo and the
// splash timer.
void TFormDravenholm::connectHandlers() {
    auto run = [this](void (TFormDravenholm::*handler)()) {
        return [this, handler] { platform::RunReported([&] { (this->*handler)(); }); };
    };

    ConnectConversionHandlers(this);
    ConnectLogHandlers(this);
    connect(BitBtnAddToResultsLog, &QPushButton::clicked, this,
            run(&TFormDravenholm::BitBtnAddToResultsLogClick)); // the window's own handler

    // Each item calls its handler by name: the handlers belong to the window and its parts.
    const std::pair<QAction*, std::function<void()>> menuItems[] = {
        {Openresultslogfile1, [this] { BitBtnOpenLogFileClick(); }},
        {Savelresultsogfile1, [this] { BitBtnSaveLogFileClick(); }},
        {Emailresultslog1, [this] { BitBtnEmailLogClick(); }},
        {Printresultslog1, [this] { BitBtnPrintLogClick(); }},
        {Exit1, [this] { Exit1Click(); }},
        {Undo1, [this] { Undo1Click(); }},
        {Redo1, [this] { Redo1Click(); }},
        {Clearresultslog1, [this] { BitBtnNewLogClick(); }},
        {Copyresultslogtoclipboard1, [this] { BitBtnCopyLogToClipboardClick(); }},
        {Deleteselecteditemsinresultslog1, [this] { BitBtnDeleteLogLineClick(); }},
        {AddnotetoResultsLog1, [this] { BitBtnAddNoteToLogClick(); }},
        {CalculateentryforResultsLog1, [this] { BitBtnCalculatorStringToLogClick(); }},
        {Conversiontable1, [this] { Conversiontable1Click(); }},
        {Convertpastedvalues1, [this] { Convertpastedvalues1Click(); }},
        {Convertpastedvaluesascolumns1, [this] { Convertpastedvaluesascolumns1Click(); }},
        {Smallfontsize1, [this] { Smallfontsize1Click(); }},
        {Mediumfontsize1, [this] { Mediumfontsize1Click(); }},
        {Largefontsize1, [this] { Largefontsize1Click(); }},
        {Usethousandsseparator1, [this] { Usethousandsseparator1Click(); }},
        {Scientificformat1, [this] { Scientificformat1Click(); }},
        {Englishspelling1, [this] { Englishspelling1Click(); }},
        {USAspelling1, [this] { USAspelling1Click(); }},
        {Restoredefaultsettings1, [this] { Restoredefaultsettings1Click(); }},
        {Quickconvert1, [this] { Quickconvert1Click(); }},
        {Findunit1, [this] { Findunit1Click(); }},
        {Swapunits1, [this] { Swapunits1Click(); }},
        {Copyresult1, [this] { Copyresult1Click(); }},
        {Convertwhiletyping1, [this] { Convertwhiletyping1Click(); }},
        {Asktosaveresultslog1, [this] { SaveExtraOptions(); }},
        {Contents1, [this] { Contents1Click(); }},
        {Index1, [this] { Index1Click(); }},
        {About1, [this] { About1Click(); }},
        {GiveAwayYourOwnBrandedVersion1, [this] { GiveAwayYourOwnBrandedVersion1Click(); }},
    };
    // Each slot keeps its own copy of the std::function: the array ends with this function, so a
    // reference to one of its elements would dangle by the time a menu item fires.
    for (const auto& [item, handler] : menuItems)
        connect(item, &QAction::triggered, this,
                [handler = handler] { platform::RunReported(handler); });

    // The picture reports presses through its own signal, with the button, modifiers and position
    // that the handler takes.
    connect(ImageSupplier_MainForm, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position) {
                platform::RunReported(
                    [&] { ImageSupplier_MainFormMouseDown(button, shift, position); });
            });
    // Each timeout of the repeating one-second timer, started in createControls, runs
    // TimerSplashShowTimer.
    connect(TimerSplashShow, &QTimer::timeout, this, run(&TFormDravenholm::TimerSplashShowTimer));
}

} // namespace dravenholm
