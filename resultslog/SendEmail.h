#pragma once
// Handing a message to the desktop's mail program: its compose window opens prefilled with
// what the parameter list gives, and the user completes and sends the message there.

#include "MailParameters.h"
#include "ScopedSeam.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

namespace dravenholm {

inline constexpr const char* MailHelperProgram = "xdg-email";

struct MailRunResult {
    bool started = false; // false: the helper program could not be run at all
    bool crashed = false;
    int exitCode = 0;
};

// Runs the mail helper with an argument list (never through a shell) and waits for it; the
// seam lets tests watch the hand-over.
using MailRunner =
    std::function<MailRunResult(const QString& program, const QStringList& arguments)>;
MailRunResult RunMailHelper(const QString& program, const QStringList& arguments);

MailRunner& MailRunnerSlot();
using ScopedMailRunner = platform::ScopedSeam<MailRunner, MailRunnerSlot>;

// Hands the message to the mail program. While it runs, every visible, enabled window of the
// program is disabled; exactly those are enabled again afterwards, whatever happens.
// Result: 0 when the message was handed over. When no mail program could take it, the error
// box "Error while trying to send email" (caption "Error") is shown; the result is then 0
// when no mail program could be started at all (nothing was sent), otherwise the helper's
// non-zero exit code.
std::uint32_t SendEmail(QWidget* parent, const MailParameters& parameters);

} // namespace dravenholm
