// The window's commands that span its parts: the quick-convert pop-up and find unit, which set
// the conversion part and write to the log, Add to Results Log, and the options kept beside the
// settings file (convert while typing, the question about an unsaved log at closing).
#include "Dravenholm_MainForm.h"

#include "CurrentSpelling.h"
#include "Paths.h"
#include "Query.h"
#include "QuickConvert.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace dravenholm {

namespace {

const char* const OptionsFileName = "DravenholmOptions.ini";
const char* const ConvertWhileTypingKey = "ConvertWhileTyping";
const char* const AskToSaveLogKey = "AskToSaveResultsLog";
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

void TFormDravenholm::Convertwhiletyping1Click() {
    SaveExtraOptions();
    ConvertAsTyped();
}

void TFormDravenholm::LoadExtraOptions() {
    const QSettings options(platform::DataFilePath(QString::fromLatin1(OptionsFileName)),
                            QSettings::IniFormat);
    Convertwhiletyping1->setChecked(
        options.value(QString::fromLatin1(ConvertWhileTypingKey), false).toBool());
    Asktosaveresultslog1->setChecked(
        options.value(QString::fromLatin1(AskToSaveLogKey), true).toBool());
}

void TFormDravenholm::SaveExtraOptions() const {
    QSettings options(platform::DataFilePath(QString::fromLatin1(OptionsFileName)),
                      QSettings::IniFormat);
    options.setValue(QString::fromLatin1(ConvertWhileTypingKey), Convertwhiletyping1->isChecked());
    options.setValue(QString::fromLatin1(AskToSaveLogKey), Asktosaveresultslog1->isChecked());
}

void TFormDravenholm::BitBtnAddToResultsLogClick() {
    appendToLog(CommandName(BitBtnAddToResultsLog->text()), QStringList{ResultLogLine()});
}

} // namespace dravenholm
