// Commands beyond the lists and buttons: the quick-convert line and find unit, swapping the
// two units, copying the result as a log line, and converting while typing.
#include "Dravenholm_MainForm.h"

#include "Clipboard.h"
#include "CurrentSpelling.h"
#include "EntryChecks.h"
#include "Explain.h"
#include "HelpViewer.h"
#include "LogControl.h"
#include "NumberReading.h"
#include "NumericEntryQt.h"
#include "Paths.h"
#include "Query.h"
#include "QuickConvert.h"
#include "Utf16Text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace dravenholm {

namespace {

const char* const OptionsFileName = "DravenholmOptions.ini";
const char* const ConvertWhileTypingKey = "ConvertWhileTyping";
// The help page that lists every unit's definition, a place for each unit ("#u188").
const char* const UnitDefinitionsHelpPage = "definitions.html";

// The value as it was read (not as typed: "1,000" may be a thousand), with the user's decimal
// separator as its point.
QString EntryTextOf(const ParsedQuery& query) {
    return platform::ToQString(EntryTextOfReading(query.valuePlain));
}

} // namespace

void TFormDravenholm::Quickconvert1Click() {
    MakeQuickConvert();
    FormQuickConvert->OpenQuickConvert(false);
}

void TFormDravenholm::QuickConvertWith(const QString& text) {
    // Over a box the user is answering or the splash, shown or about to come, it waits until
    // that has closed.
    if (QApplication::activeModalWidget() || TimerSplashShow->isActive()) {
        pendingQuickConvert_ = text;
        if (!quickConvertLater_) {
            quickConvertLater_ = new QTimer(this);
            quickConvertLater_->setInterval(250);
            connect(quickConvertLater_, &QTimer::timeout, this,
                    [this] { QuickConvertWith(pendingQuickConvert_); });
        }
        quickConvertLater_->start();
        return;
    }
    if (quickConvertLater_)
        quickConvertLater_->stop();
    MakeQuickConvert();
    FormQuickConvert->OpenQuickConvert(false);
    FormQuickConvert->EditQuery->setText(text);
}

void TFormDravenholm::Findunit1Click() {
    MakeQuickConvert();
    FormQuickConvert->OpenQuickConvert(true);
}

void TFormDravenholm::MakeQuickConvert() {
    if (FormQuickConvert)
        return;
    FormQuickConvert =
        new TFormQuickConvert([this](const ParsedQuery& query) { return ApplyQuery(query); }, this);
    // What the pop-up converts itself follows the main window's decimals and format, and its
    // line goes into the results log.
    FormQuickConvert->SetResultHandlers(
        [this] {
            QueryResultOptions options;
            options.decimals = ComboBoxDecimalPlaces->currentIndex();
            options.format = ChosenResultFormat();
            options.spelling = CurrentSpelling();
            return options;
        },
        [this](const QString& line) {
            appendToLog(CommandName(FormQuickConvert->ButtonAddToLog->text()), QStringList{line});
        });
}

bool TFormDravenholm::ApplyQuery(const ParsedQuery& query) {
    const UnitIndex from = query.from;
    const UnitIndex to = query.to;
    if (from == NoUnit && query.kind != QueryKind::Value)
        return false;
    if (from != NoUnit) {
        const int category = CategoryOfUnit(from);
        if (category < 0)
            return false;
        if (ListBoxConvertCategory->currentRow() != category) {
            SelectRow(ListBoxConvertCategory, category);
            ListBoxConvertCategoryClick();
        }
        const int first = CategoryRanges[static_cast<std::size_t>(category)].first;
        SelectRow(ListBoxConvertFromUnit, from - first);
        if (to != NoUnit)
            SelectRow(ListBoxConvertToUnit, to - first);
        else if (ListBoxConvertToUnit->currentRow() == from - first)
            SelectRow(ListBoxConvertToUnit, from - first == 0 ? 1 : 0);
        UpdateFromUnitLabel();
        UpdateToUnitLabel();
    }
    if (query.hasValue) {
        // The entry is kept whole: an entry field would cut a text longer than its limit.
        const QString value = EntryTextOf(query);
        if (value.size() > EditFromValue->maxLength())
            EditFromValue->setMaxLength(int(value.size()));
        EditFromValue->setText(value);
    }
    CalculateResult();
    return true;
}

void TFormDravenholm::Swapunits1Click() {
    const int fromRow = ListBoxConvertFromUnit->currentRow();
    const int toRow = ListBoxConvertToUnit->currentRow();
    if (fromRow < 0 || toRow < 0)
        return;
    SelectRow(ListBoxConvertFromUnit, toRow);
    SelectRow(ListBoxConvertToUnit, fromRow);
    UpdateFromUnitLabel();
    UpdateToUnitLabel();
    CalculateResult();
}

QString TFormDravenholm::ResultLogLine() const {
    return ConversionLogLine(EditFromValue->text(), LabelFromUnit->text(), LabelEqualSign->text(),
                             EditToValue->text(), LabelToUnit->text());
}

void TFormDravenholm::Copyresult1Click() {
    // Only a result that belongs to the entry and units on show is copied.
    if (EditToValue->text().isEmpty() || !BitBtnAddToResultsLog->isEnabled()) {
        QApplication::beep();
        return;
    }
    platform::SetClipboardText(ResultLogLine());
}

void TFormDravenholm::UpdateExplanation() {
    // A result stands for the units on show; the range texts and an empty field explain nothing.
    const QString result = EditToValue->text();
    ConversionExplanation explanation;
    const bool refusal =
        result == platform::FromUtf8(EntryCheckResultText(EntryCheck::OutsideSineRange)) ||
        result == platform::FromUtf8(EntryCheckResultText(EntryCheck::NoTangent));
    const auto from = static_cast<UnitIndex>(UnitIndexOfName(LabelFromUnit->text()));
    const auto to = static_cast<UnitIndex>(UnitIndexOfName(LabelToUnit->text()));
    if (!result.isEmpty() && !refusal)
        explanation = ExplainConversion(from, to, CurrentSpelling());
    QStringList lines;
    for (const std::string& line : {explanation.factor, explanation.inverse, explanation.formula})
        if (!line.empty())
            lines << QString::fromStdString(line);
    // The factor or formula on one line, cut to the room under the buttons, and under it how
    // exact it is with the way to the definitions; the tooltips hold the lines whole, the
    // units' definitions and their sources.
    QString text;
    if (!lines.isEmpty()) {
        const QString status = QString::fromStdString(explanation.status);
        text = LabelExplanation->fontMetrics()
                   .elidedText(lines.front(), Qt::ElideRight, LabelExplanation->width())
                   .toHtmlEscaped() +
               QStringLiteral("<br>") + status.toHtmlEscaped() +
               // The link's colour stated, as a rich-text link otherwise takes the application's
               // link colour instead of the label's.
               QStringLiteral(" &middot; <a href=\"%1#u%2\" style=\"color:%3\">definitions</a>")
                   .arg(QString::fromLatin1(UnitDefinitionsHelpPage))
                   .arg(from)
                   .arg(LabelExplanation->palette().color(QPalette::Link).name());
        lines << status;
        for (const UnitExplanation* unit : {&explanation.from, &explanation.to})
            lines << QString::fromStdString(unit->summary());
    }
    LabelExplanation->setText(text);
    LabelExplanation->setToolTip(lines.join(QLatin1Char('\n')));
    QStringList hint;
    if (!result.isEmpty())
        hint << result;
    hint << lines;
    EditToValue->setToolTip(hint.join(QLatin1Char('\n')));
}

void TFormDravenholm::LabelExplanationLinkActivated(const QString& link) {
    if (ShowHelpContents(this))
        if (TFormDravenholmHelp* help = HelpWindow())
            help->showPage(link);
}

void TFormDravenholm::Convertwhiletyping1Click() {
    SaveExtraOptions();
    ConvertAsTyped();
}

void TFormDravenholm::ConvertAsTyped() {
    if (!Convertwhiletyping1->isChecked() || EditToValue == nullptr)
        return;
    const UnitIndex a = static_cast<UnitIndex>(UnitIndexOfName(LabelFromUnit->text()));
    bool valid = false;
    const double value = ReadNumericEntry(EditFromValue, valid, true, EntryAllowsNegative(a));
    if (!valid)
        return; // an incomplete value: no result, no box
    PairConversion conversion;
    try {
        conversion = ConvertWithCurrentPair(value);
    } catch (const std::exception&) {
        return; // the conversion step reports it when the user asks for it
    }
    if (!conversion.valid)
        return;
    // Shown as the conversion step shows it, without converting again.
    EditToValue->clear();
    EditToValue->setText(conversion.result);
    BitBtnAddToResultsLog->setEnabled(true);
}

void TFormDravenholm::LoadExtraOptions() {
    const QSettings options(platform::DataFilePath(QString::fromLatin1(OptionsFileName)),
                            QSettings::IniFormat);
    Convertwhiletyping1->setChecked(
        options.value(QString::fromLatin1(ConvertWhileTypingKey), false).toBool());
}

void TFormDravenholm::SaveExtraOptions() const {
    QSettings options(platform::DataFilePath(QString::fromLatin1(OptionsFileName)),
                      QSettings::IniFormat);
    options.setValue(QString::fromLatin1(ConvertWhileTypingKey), Convertwhiletyping1->isChecked());
}

} // namespace dravenholm
