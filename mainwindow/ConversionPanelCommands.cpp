// The conversion part's commands beyond the lists and buttons: the query quick convert hands
// over, swapping the two units, copying the result as a log line, the factor line, converting
// while typing, and the lines a value of the pair gives the results log.
#include "ConversionPanel.h"

#include "Clipboard.h"
#include "ConversionTableDialog.h"
#include "CurrentSpelling.h"
#include "EntryChecks.h"
#include "Explain.h"
#include "HelpViewer.h"
#include "MainMenuActions.h"
#include "NumberReading.h"
#include "NumericEntryQt.h"
#include "Query.h"
#include "QueryResult.h"
#include "Utf16Text.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <exception>

namespace dravenholm {

namespace {

// The help page that lists every unit's definition, a place for each unit ("#u188").
const char* const UnitDefinitionsHelpPage = "definitions.html";

// The value as it was read (not as typed: "1,000" may be a thousand), with the user's decimal
// separator as its point.
QString EntryTextOf(const ParsedQuery& query) {
    return platform::ToQString(EntryTextOfReading(query.valuePlain));
}

} // namespace

bool ConversionPanel::ApplyQuery(const ParsedQuery& query) {
    const UnitIndex from = query.from;
    if (from == NoUnit && query.kind != QueryKind::Value)
        return false;
    if (from != NoUnit) {
        const int category = CategoryOfUnit(from);
        if (category < 0)
            return false;
        if (model_.category() != category) {
            SelectRow(ListBoxConvertCategory, category);
            ShowCategory(category);
        }
        UnitIndex to = query.to;
        if (to == NoUnit) {
            // Only the from-unit named: the to-unit stays, unless it is the same unit.
            const UnitIndex first = CategoryRanges[static_cast<std::size_t>(category)].first;
            to = model_.to();
            if (to == from)
                to = static_cast<UnitIndex>(from == first ? first + 1 : first);
        }
        SelectUnits(from, to);
    }
    if (!query.hasValue) {
        CalculateResult();
        return true;
    }
    // The entry shows the value as it was read, kept whole (an entry field would cut a text
    // longer than its limit); the conversion takes the value itself.
    const QString value = EntryTextOf(query);
    if (value.size() > EditFromValue->maxLength())
        EditFromValue->setMaxLength(int(value.size()));
    SetEntryText(value);
    ConvertAndShow(query.value);
    return true;
}

void ConversionPanel::Swapunits1Click() {
    if (model_.from() == NoUnit || model_.to() == NoUnit)
        return;
    SelectUnits(model_.to(), model_.from());
    CalculateResult();
}

QString ConversionPanel::ResultLogLine() const {
    return ConversionLogLine(platform::FromUtf8(model_.entry()), FromUnitName(), EqualSign(),
                             platform::FromUtf8(model_.resultText()), ToUnitName());
}

void ConversionPanel::Copyresult1Click() {
    // Only a result that belongs to the entry and units on show is copied.
    if (!model_.converted()) {
        QApplication::beep();
        return;
    }
    platform::SetClipboardText(ResultLogLine());
}

void ConversionPanel::UpdateExplanation() {
    // A result stands for the units on show; a refused value and an empty field explain nothing.
    const QString result = platform::FromUtf8(model_.resultText());
    ConversionExplanation explanation;
    const UnitIndex from = model_.from();
    if (model_.converted())
        explanation = ExplainConversion(from, model_.to(), CurrentSpelling());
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

void ConversionPanel::LabelExplanationLinkActivated(const QString& link) {
    if (ShowHelpContents(window_))
        if (TFormDravenholmHelp* help = HelpWindow())
            help->showPage(link);
}

void ConversionPanel::ConvertAsTyped() {
    if (!menu_.Convertwhiletyping1->isChecked() || EditToValue == nullptr || settingEntry_)
        return;
    bool valid = false;
    const double value =
        ReadNumericEntry(EditFromValue, valid, true, EntryAllowsNegative(model_.from()));
    if (!valid)
        return; // an incomplete value: no result, no box
    EntryConversion conversion;
    try {
        conversion = ConvertWithCurrentPair(value);
    } catch (const std::exception&) {
        return; // the conversion step reports it when the user asks for it
    }
    if (!conversion.converted())
        return;
    // Shown as the conversion step shows it, without converting again.
    model_.SetResult(value, std::move(conversion));
    EditToValue->clear();
    EditToValue->setText(platform::FromUtf8(model_.resultText()));
    BitBtnAddToResultsLog->setEnabled(true);
}

QString ConversionPanel::ConversionLogLine(const QString& entry, const QString& fromUnit,
                                           const QString& equalSign, const QString& result,
                                           const QString& toUnit) {
    // Nothing trimmed: unit names keep the trailing spaces of their catalogue entries.
    return QStringList{entry, fromUnit, equalSign, result, toUnit}.join(QLatin1Char(' '));
}

ConversionPanel::ValueLogLine ConversionPanel::LogLineForValue(const QString& entry,
                                                               double value) const {
    ValueLogLine line;
    const QString fromUnit = FromUnitName();
    try {
        const EntryConversion conversion = ConvertWithCurrentPair(value);
        if (conversion.converted()) {
            line.converted = true;
            line.result = platform::FromUtf8(conversion.result);
            line.line = ConversionLogLine(entry, fromUnit, EqualSign(), line.result, ToUnitName());
            return line;
        }
        line.result = QString::fromStdString(EntryRefusalText(model_.fromName(CurrentSpelling())));
        if (!conversion.result.empty())
            line.result +=
                QStringLiteral(" (") + platform::FromUtf8(conversion.result) + QLatin1Char(')');
    } catch (const std::exception& error) {
        // A value the engine cannot convert is written with the engine's reason.
        line.result = QString::fromUtf8(error.what());
    }
    line.line = entry + QLatin1Char(' ') + fromUnit + QStringLiteral(": ") + line.result;
    return line;
}

ConversionPanel::ValueLogLine ConversionPanel::LogLineForValue(const QString& entry, double value,
                                                               const ResultSplit& split) const {
    if (!split.chosen())
        return LogLineForValue(entry, value);
    // The window's checks first: a value they refuse, or that the engine cannot take, gets the
    // line the pair gives it.
    const UnitIndex from = model_.from();
    const UnitIndex to = model_.to();
    try {
        if (CheckSignedEntry(from, to, value) != EntryCheck::Valid)
            return LogLineForValue(entry, value);
    } catch (const std::exception&) {
        return LogLineForValue(entry, value);
    }
    // The result in the units chosen, as quick convert writes it.
    const Spelling spelling = CurrentSpelling();
    std::vector<QueryUnit> units = split.units;
    if (units.empty())
        units = {{{to, 0, 1}, std::string(TrimmedUnitName(to, spelling)), {}}};
    QueryResultOptions options;
    options.decimals = ComboBoxDecimalPlaces->currentIndex();
    options.format = ChosenResultFormat();
    options.fraction = split.fraction;
    options.spelling = spelling;
    const QueryResult result = ConvertIntoUnits(from, value, {}, units, options);
    if (result.status != QueryResultStatus::Converted)
        return LogLineForValue(entry, value); // too large to split: the result in the to-unit
    ValueLogLine line;
    line.converted = true;
    line.result = QString::fromStdString(result.result);
    line.line = entry + QLatin1Char(' ') + FromUnitName() + QLatin1Char(' ') + EqualSign() +
                QLatin1Char(' ') + line.result;
    return line;
}

} // namespace dravenholm
