/*
 * Wraps a 0 to 100 percent QProgressDialog and hands out one callback per phase of the work. Each
 * callback moves the bar, calls the watcher slot if one is set, and reports whether the user has
 * not cancelled.
 */
#include "LogProgressDialog.h"

namespace dravenholm::resultslog {

ProgressWatcher& ProgressWatcherSlot() {
    static ProgressWatcher watcher;
    return watcher;
}

LogProgressDialog::LogProgressDialog(QWidget* parent, const QString& label)
    : dialog_(std::make_unique<QProgressDialog>(label, QStringLiteral("Cancel"), 0, 100, parent)) {
    dialog_->setObjectName(QStringLiteral("LogProgressDialog"));
    dialog_->setWindowTitle(QStringLiteral("Results Log"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(ProgressShowAfterMs);
    // Neither auto option is kept, so reaching 100 percent neither hides the dialog nor resets it
    // while later phases still run.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

LogProgressDialog::~LogProgressDialog() = default;

bool LogProgressDialog::cancelled() const {
    return dialog_->wasCanceled();
}

LogProgress LogProgressDialog::phase(int from, int to) {
    return [this, from, to](qint64 done, qint64 total) {
        // For phase(50, 100) with 3 of 4 done, the value is 50 + int(50 × 0.75) = 87. A total of 0
        // jumps straight to `to`.
        const int value = total > 0 ? from + int((to - from) * (double(done) / double(total))) : to;
        if (value != dialog_->value())
            dialog_->setValue(value); // lets the window paint (the dialog is modal)
        if (const auto& watcher = ProgressWatcherSlot())
            watcher(*dialog_);
        return !dialog_->wasCanceled();
    };
}

} // namespace dravenholm::resultslog
