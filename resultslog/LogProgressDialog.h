#pragma once
// Progress of long log work (open, save, print): a dialog that shows only when the work takes
// longer than half a second, keeps the window painting, and offers Cancel.

#include "LogControl.h"
#include "ScopedSeam.h"

#include <QProgressDialog>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace dravenholm::resultslog {

inline constexpr int ProgressShowAfterMs = 500;

class LogProgressDialog {
public:
    LogProgressDialog(QWidget* parent, const QString& label);
    ~LogProgressDialog();
    LogProgressDialog(const LogProgressDialog&) = delete;
    LogProgressDialog& operator=(const LogProgressDialog&) = delete;

    // A progress for one phase of the work, mapped onto [from, to] percent of the bar.
    LogProgress phase(int from, int to);
    bool cancelled() const;

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Called at every step of every progress dialog; tests use it to press Cancel part-way.
using ProgressWatcher = std::function<void(QProgressDialog& dialog)>;

ProgressWatcher& ProgressWatcherSlot();
using ScopedProgressWatcher = platform::ScopedSeam<ProgressWatcher, ProgressWatcherSlot>;

} // namespace dravenholm::resultslog
