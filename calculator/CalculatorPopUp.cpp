#include "CalculatorPopUp.h"

#include "CalculatorKeys.h"
#include "CalculatorMemoryFile.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "MemoryFile.h"
#include "MessageBoxes.h"
#include "NumberText.h"
#include "NumericEntryQt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace dravenholm {

namespace {

// Window layout (client coordinates).
constexpr QSize ClientSize(243, 205);
constexpr QRect KeyPadPlace(12, 36, KeyPadWidth, KeyPadHeight);
constexpr QRect MemoryContentPlace(16, 170, 99, 15);
constexpr QRect OkButtonPlace(199, 6, 32, 27);
constexpr QRect SignOutlinePlace(169, 10, 20, 20);
constexpr QRect NextOperationPlace(172, 13, 15, 14);
constexpr QRect CurrentValuePlace(12, 160, 108, 13);
constexpr QRect DisplayPlace(12, 8, 145, 21);

constexpr int FontPixels = 11;
constexpr int DisplayPreDecimalLimit = 12;
constexpr int DisplayPostDecimalLimit = 8;

const QColor LegendRed(192, 0, 0);
const QColor LegendBlue(0, 0, 176);
const QColor KeyBorder(118, 124, 136);

QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

std::u16string toU16(const QString& text) {
    return text.toStdU16String();
}

// A raised key face; sunken while pressed.
void paintKeyFace(QPainter& painter, const QRectF& rect, bool pressed) {
    const QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    if (pressed) {
        gradient.setColorAt(0, QColor(196, 201, 210));
        gradient.setColorAt(1, QColor(226, 229, 234));
    } else {
        gradient.setColorAt(0, QColor(255, 255, 255));
        gradient.setColorAt(1, QColor(214, 218, 226));
    }
    painter.setPen(QPen(KeyBorder, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, 3, 3);
    if (!pressed) {
        // A soft shade along the bottom edge gives the key its height.
        painter.setPen(QPen(QColor(160, 166, 178), 1));
        painter.drawLine(QPointF(face.left() + 2, face.bottom() - 1),
                         QPointF(face.right() - 2, face.bottom() - 1));
    }
}

QFont legendFont(int pixels, bool bold = true) {
    QFont font = platform::PlatformFont(platform::FontRole::MsSansSerif, pixels);
    font.setBold(bold);
    return font;
}

void paintLegend(QPainter& painter, const KeyPadKey& key, const QRectF& rect) {
    const QColor colour = key.colour == LegendColour::Red ? LegendRed : LegendBlue;
    const QPointF c = rect.center();
    switch (key.symbol) {
    case LegendSymbol::LeftArrow: {
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
        QPainterPath head;
        head.moveTo(c.x() - 2, c.y() - 5);
        head.lineTo(c.x() - 7, c.y());
        head.lineTo(c.x() - 2, c.y() + 5);
        painter.drawPath(head);
        return;
    }
    case LegendSymbol::RootSign: {
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath root;
        root.moveTo(c.x() - 8, c.y() + 1);
        root.lineTo(c.x() - 6, c.y());
        root.lineTo(c.x() - 3, c.y() + 6);
        root.lineTo(c.x() + 1, c.y() - 6);
        root.lineTo(c.x() + 8, c.y() - 6);
        painter.drawPath(root);
        return;
    }
    case LegendSymbol::Pi:
        painter.setPen(colour);
        painter.setFont(legendFont(15));
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("\u03C0"));
        return;
    case LegendSymbol::Text:
        break;
    }
    QString legend = toQString(key.legend);
    if (key.code == keycode::Subtract)
        legend = QStringLiteral("\u2212"); // a minus sign as wide as the plus
    // Signs are drawn larger than letters and digits so that they read as well.
    const bool sign = legend.size() == 1 && !legend.at(0).isLetterOrNumber();
    painter.setPen(colour);
    painter.setFont(legendFont(legend.size() > 1 ? 11 : sign ? 17 : 14));
    painter.drawText(rect, Qt::AlignCenter, legend);
}

CalculatorOpener& currentOpener() {
    static CalculatorOpener opener;
    return opener;
}

QPointer<TFormCalculatorPopUp>& theForm() {
    static QPointer<TFormCalculatorPopUp> form;
    return form;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Fits a label's text into its width by shrinking the font (down to 7 pixels).
void fitText(QLabel* label, const QFont& base, int width) {
    QFont font = base;
    for (int pixels = base.pixelSize(); pixels > 7; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= width)
            break;
    }
    label->setFont(font);
}

} // namespace

// ---- TFormCalculatorPopUp -----------------------------------------------------------------

TFormCalculatorPopUp::TFormCalculatorPopUp(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    FormCreate();
}

void TFormCalculatorPopUp::FormCreate() {
    setObjectName(QStringLiteral("FormCalculatorPopUp"));
    setWindowTitle(QStringLiteral("Calculator"));
    setFont(platform::PlatformFont(platform::FontRole::MsSansSerif, FontPixels));
    setFixedSize(ClientSize);
    setModal(true);

    ImageKeyPad =
        new platform::Picture(this, KeyPadPlace.size(), [this](QPainter& p) { paintKeyPad(p); });
    ImageKeyPad->setObjectName(QStringLiteral("ImageKeyPad"));
    ImageKeyPad->move(KeyPadPlace.topLeft());
    connect(ImageKeyPad, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                pressedKey_ = KeyPadKeyCode(at.x(), at.y()).value_or(-1);
                ImageKeyPad->update();
                ImageKeyPadMouseDown(button, at.x(), at.y());
                // A message box during the key took the release: the key is up again.
                if (!(QGuiApplication::mouseButtons() & button)) {
                    pressedKey_ = -1;
                    ImageKeyPad->update();
                }
            });
    connect(ImageKeyPad, &platform::Picture::mouseReleased, this, [this] {
        pressedKey_ = -1;
        ImageKeyPad->update();
    });

    LabelMemoryContent = new QLabel(this);
    LabelMemoryContent->setObjectName(QStringLiteral("LabelMemoryContent"));
    LabelMemoryContent->setGeometry(MemoryContentPlace);
    LabelMemoryContent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelMemoryContent->setFont(
        platform::PlatformFont(platform::FontRole::ArialNarrow, FontPixels));
    setTextColour(LabelMemoryContent, LegendRed);
    // Presses go through to the keypad's memory field.
    LabelMemoryContent->setAttribute(Qt::WA_TransparentForMouseEvents);

    ImageOKbutton = new platform::Picture(this, OkButtonPlace.size(),
                                          [this](QPainter& p) { paintOkButton(p); });
    ImageOKbutton->setObjectName(QStringLiteral("ImageOKbutton"));
    ImageOKbutton->move(OkButtonPlace.topLeft());
    ImageOKbutton->setToolTip(QStringLiteral("OK"));
    connect(ImageOKbutton, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                ImageOKbuttonMouseDown(button, at.x(), at.y());
            });

    ImageSignOutline = new platform::Picture(this, SignOutlinePlace.size(),
                                             [this](QPainter& p) { paintSignOutline(p); });
    ImageSignOutline->setObjectName(QStringLiteral("ImageSignOutline"));
    ImageSignOutline->move(SignOutlinePlace.topLeft());
    connect(ImageSignOutline, &platform::Picture::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                ImageOKbuttonMouseDown(button, at.x(), at.y());
            });

    LabelNextCalcOperation = new QLabel(this);
    LabelNextCalcOperation->setObjectName(QStringLiteral("LabelNextCalcOperation"));
    LabelNextCalcOperation->setGeometry(NextOperationPlace);
    LabelNextCalcOperation->setAlignment(Qt::AlignCenter);
    QFont signFont = platform::PlatformFont(platform::FontRole::MsSansSerif, FontPixels);
    signFont.setBold(true);
    LabelNextCalcOperation->setFont(signFont);
    setTextColour(LabelNextCalcOperation, LegendRed);
    // Presses go through to the outline around it.
    LabelNextCalcOperation->setAttribute(Qt::WA_TransparentForMouseEvents);

    LabelCurrentCalcValue = new QLabel(this);
    LabelCurrentCalcValue->setObjectName(QStringLiteral("LabelCurrentCalcValue"));
    LabelCurrentCalcValue->setGeometry(CurrentValuePlace);
    LabelCurrentCalcValue->setText(toQString(CalculatorNumberText(CalculatorResult)));
    LabelCurrentCalcValue->hide();

    RightEditInputDisplay = new TRightEdit(this);
    RightEditInputDisplay->setObjectName(QStringLiteral("RightEditInputDisplay"));
    RightEditInputDisplay->setGeometry(DisplayPlace);
    RightEditInputDisplay->setFont(
        platform::PlatformFont(platform::FontRole::MsSansSerif, FontPixels));
    RightEditInputDisplay->setText(QStringLiteral("0"));
    RightEditInputDisplay->installEventFilter(this);
    RightEditInputDisplay->setFocus();

    showMemory();
}

void TFormCalculatorPopUp::showMemory() {
    LabelMemoryContent->setText(toQString(CalculatorNumberText(CalculatorMemory)));
    // Long values shrink so that they never cover the "M=" legend or get cut.
    fitText(LabelMemoryContent, platform::PlatformFont(platform::FontRole::ArialNarrow, FontPixels),
            MemoryContentPlace.width() - 20);
}

CalculatorPanel TFormCalculatorPopUp::panel() const {
    CalculatorPanel p;
    p.display.text = toU16(RightEditInputDisplay->text());
    p.display.caret = RightEditInputDisplay->hasSelectedText()
                          ? RightEditInputDisplay->selectionStart()
                          : RightEditInputDisplay->cursorPosition();
    p.memoryContent = toU16(LabelMemoryContent->text());
    p.nextOperation = toU16(LabelNextCalcOperation->text());
    p.currentValue = toU16(LabelCurrentCalcValue->text());
    return p;
}

void TFormCalculatorPopUp::setPanel(const CalculatorPanel& p) {
    const CalculatorPanel old = panel();
    if (p.display.text != old.display.text || p.display.caret != old.display.caret) {
        RightEditInputDisplay->setText(toQString(p.display.text));
        RightEditInputDisplay->setCursorPosition(p.display.caret);
    }
    if (p.memoryContent != old.memoryContent)
        showMemory();
    LabelNextCalcOperation->setText(toQString(p.nextOperation));
    LabelCurrentCalcValue->setText(toQString(p.currentValue));
}

void TFormCalculatorPopUp::Perform_ImageClickResponse(int The_key_Code, const QString& ch) {
    CalculatorPanel p = panel();
    CalculatorNotice notice = CalculatorNotice::None;
    bool done = false;
    platform::RunReported([&] {
        notice = dravenholm::Perform_ImageClickResponse(p, The_key_Code, toU16(ch));
        done = true;
    });
    if (!done)
        return;
    setPanel(p);
    if (notice == CalculatorNotice::NoSquareRoot)
        platform::ShowInformation(toQString(NoSquareRootMessage));
}

void TFormCalculatorPopUp::ImageKeyPadMouseDown(Qt::MouseButton, int x, int y) {
    LabelNextCalcOperation->clear();
    const auto code = KeyPadKeyCode(x, y);
    if (!code)
        return;
    const QString name = toQString(KeyPadKeyName(*code));
    Perform_ImageClickResponse(*code, name.left(1));
}

void TFormCalculatorPopUp::ImageOKbuttonMouseDown(Qt::MouseButton, int, int) {
    CalculatorAccepted =
        CalculatorState == CalcState::None || CalculatorState == CalcState::FunctionResult;
    close();
}

void TFormCalculatorPopUp::FormKeyPress(QChar& key) {
    if (key == QChar(u'\r'))
        key = QChar(u'=');
    int code = -1;
    switch (key.unicode()) {
    case u'*':
    case u'x':
        code = keycode::Multiply;
        break;
    case u'/':
        code = keycode::Divide;
        break;
    case u'+':
        code = keycode::Add;
        break;
    case u'-':
        code = keycode::Subtract;
        break;
    case u'=':
        code = keycode::Equals;
        break;
    default:
        return;
    }
    Perform_ImageClickResponse(code, QString(key));
}

void TFormCalculatorPopUp::RightEditInputDisplayKeyPress(QChar& key) {
    if (CalculatorNewEntry && key >= QChar(u'0') && key <= QChar(u'9')) {
        RightEditInputDisplay->clear();
        CalculatorNewEntry = false;
    }
    FilterNumericKey(RightEditInputDisplay, key, false, DisplayPreDecimalLimit,
                     DisplayPostDecimalLimit);
}

void TFormCalculatorPopUp::FormShow() {
    CalculatorAccepted = false;
    CalculatorMemory = 0;
    bool readFailed = false;
    std::string failure;
    try {
        CalculatorMemory = LoadCalculatorMemory(CalculatorMemoryFilePath());
    } catch (const std::exception& error) {
        CalculatorMemory = 0;
        readFailed = true;
        failure = error.what();
    }
    showMemory();
    CalculatorNewEntry = true;
    CalculatorState = CalcState::None;
    RightEditInputDisplay->setFocus();
    // Reported once the window is up, so that the box stands over the calculator.
    if (readFailed)
        QTimer::singleShot(0, this, [failure] { platform::ReportException(InOutError(failure)); });
}

void TFormCalculatorPopUp::FormClose() {
    try {
        SaveCalculatorMemory(CalculatorMemoryFilePath(), CalculatorMemory);
    } catch (const std::exception& error) {
        platform::ReportException(error);
    }
}

void TFormCalculatorPopUp::PlaceAt(int x, int y) {
    // The platform window knows the frame's size (where the platform tells it beforehand).
    if (!testAttribute(Qt::WA_WState_Created))
        create();
    QSize size = frameGeometry().size();
    if (size.width() < width() || size.height() < height())
        size = this->size();
    if (x < 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 0, 0);
        x = area.x() + (area.width() - size.width()) / 2;
        y = area.y() + (area.height() - size.height()) / 2;
    }
    move(x, y);
}

void TFormCalculatorPopUp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormCalculatorPopUp::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TFormCalculatorPopUp::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the window itself (the display does not have the focus): the window's
    // own keys act, everything else (Esc and Enter among them) does nothing.
    QChar key = TypedCharacter(event);
    if (!key.isNull())
        FormKeyPress(key);
    event->accept();
}

bool TFormCalculatorPopUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RightEditInputDisplay && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QChar key = TypedCharacter(keyEvent);
        if (key.isNull())
            return false; // arrows, Home, End, Delete: the edit's own
        FormKeyPress(key);
        RightEditInputDisplayKeyPress(key);
        if (key.isNull()) {
            keyEvent->accept();
            return true;
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormCalculatorPopUp::paintKeyPad(QPainter& painter) const {
    for (const KeyPadKey& key : KeyPadKeys) {
        const KeySpan& column = KeyPadColumns[static_cast<size_t>(key.code % 10)];
        const KeySpan& row = KeyPadRows[static_cast<size_t>(key.code / 10)];
        const QRectF rect(column.first, row.first, column.size(), row.size());
        paintKeyFace(painter, rect, key.code == pressedKey_);
        paintLegend(painter, key, rect);
    }

    // The memory field: a sunken panel labelled "M=" that holds the memory label.
    const KeySpan& row = KeyPadRows[MemoryFieldRow];
    const QRectF field(KeyPadColumns[MemoryFieldFirstColumn].first, row.first,
                       KeyPadColumns[MemoryFieldLastColumn].last -
                           KeyPadColumns[MemoryFieldFirstColumn].first + 1,
                       row.size());
    const QRectF inner = field.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(KeyBorder, 1));
    painter.setBrush(QColor(252, 252, 246));
    painter.drawRoundedRect(inner, 3, 3);
    painter.setPen(QPen(QColor(200, 204, 212), 1));
    painter.drawLine(QPointF(inner.left() + 2, inner.top() + 1.5),
                     QPointF(inner.right() - 2, inner.top() + 1.5));
    painter.setPen(LegendRed);
    painter.setFont(legendFont(11));
    painter.drawText(QRectF(field.left() + 5, field.top(), 20, field.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("M="));
}

void TFormCalculatorPopUp::paintOkButton(QPainter& painter) const {
    const QRectF rect(0, 0, OkButtonPlace.width(), OkButtonPlace.height());
    paintKeyFace(painter, rect, false);
    painter.setPen(LegendRed);
    painter.setFont(legendFont(13));
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("OK"));
}

void TFormCalculatorPopUp::paintSignOutline(QPainter& painter) const {
    paintKeyFace(painter, QRectF(0, 0, SignOutlinePlace.width(), SignOutlinePlace.height()), false);
}

// ---- The outward interface ----------------------------------------------------------------

TFormCalculatorPopUp* FormCalculatorPopUp() {
    auto& form = theForm();
    if (!form)
        form = new TFormCalculatorPopUp();
    return form;
}

void CreateFormCalculatorPopUp(QWidget* owner) {
    auto& form = theForm();
    if (!form)
        form = new TFormCalculatorPopUp(owner);
}

void openCalculator(int x, int y) {
    if (const auto& opener = currentOpener()) {
        opener(x, y);
        return;
    }
    TFormCalculatorPopUp* form = FormCalculatorPopUp();
    form->PlaceAt(x, y);
    form->exec();
}

QString CalculatorResultText(double value) {
    return QString::fromStdString(FormatTrimmed(value, 8));
}

CalculatorOpener& CalculatorOpenerSlot() {
    return currentOpener();
}

} // namespace dravenholm
