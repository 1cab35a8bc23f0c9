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
    if (from == NoUnit && query.kind != QueryKind::Value)
        return false;
    if (from != NoUnit) {
        const int category = CategoryOfUnit(from);
        if (category < 0)
            return false;
        if (model_.category() != category) {
            SelectRow(ListBoxConvertCategory, category);
            ListBoxConvertCategoryClick();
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
    ConvertValue(query.value);
    return true;
}

void TFormDravenholm::Swapunits1Click() {
    if (model_.from() == NoUnit || model_.to() == NoUnit)
        return;
    SelectUnits(model_.to(), model_.from());
    CalculateResult();
}

QString TFormDravenholm::ResultLogLine() const {
    return ConversionLogLine(platform::FromUtf8(model_.entry()), FromUnitName(),
                             LabelEqualSign->text(), platform::FromUtf8(model_.resultText()),
                             ToUnitName());
}

void TFormDravenholm::Copyresult1Click() {
    // Only a result that belongs to the entry and units on show is copied.
    if (!model_.converted()) {
        QApplication::beep();
        return;
    }
    platform::SetClipboardText(ResultLogLine());
}

void TFormDravenholm::UpdateExplanation() {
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
    if (!Convertwhiletyping1->isChecked() || EditToValue == nullptr || settingEntry_)
        return;
    bool valid = false;
    const double value =
        ReadNumericEntry(EditFromValue, valid, true, EntryAllowsNegative(model_.from()));
    if (!valid)
        return; // an incomplete value: no result, no box
    EntryConversion conversion;
    try {
        conversion =
            model_.ConvertValue(value, ComboBoxDecimalPlaces->currentIndex(), ChosenResultFormat());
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
