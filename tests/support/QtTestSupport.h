#pragma once
// Shared helpers for widget tests: a guard that answers message boxes without a modal loop
// and fails the test for a box it was not told to expect, and a temporary data folder.

#include "MessageBoxes.h"
#include "OpenExternal.h"
#include "Paths.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace dravenholm::testsupport {

class BoxGuard {
public:
    BoxGuard();
    // The next box gets this answer (Ok for information and error boxes).
    void expect(platform::BoxAnswer answer = platform::BoxAnswer::Ok);
    const std::vector<platform::BoxRequest>& shown() const { return shown_; }
    // Forgets the boxes shown so far.
    void clear() { shown_.clear(); }
    bool allExpectedShown() const { return answers_.empty(); }

private:
    std::deque<platform::BoxAnswer> answers_;
    std::vector<platform::BoxRequest> shown_;
    platform::ScopedBoxHandler handler_;
};

// A fresh temporary folder that the program uses for its own files while this lives.
class TempDataFolder {
public:
    TempDataFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    platform::ScopedDataFolder scope_;
};

// The contrast ratio of two colours as WCAG defines it, from 1 (none) to 21 (black on white);
// normal text needs at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// A dark scheme's palette: light text on dark grounds, the rest as in `light`.
QPalette DarkPalette(const QPalette& light);

// Stands in for the desktop's open service: records the addresses handed to it and answers
// with a fixed result.
struct OpenRecorder {
    explicit OpenRecorder(bool answer)
        : seam([this, answer](const QString& url) {
              opened.push_back(url);
              return answer;
          }) {}
    std::vector<QString> opened;
    platform::ScopedOpenHandler seam;
};

} // namespace dravenholm::testsupport
