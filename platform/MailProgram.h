#pragma once
// The desktop's mail program, reached through its helper xdg-email, which opens the mail
// program's compose window for the message its arguments describe.

#include "ScopedSeam.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace dravenholm::platform {

inline constexpr const char* MailHelperProgram = "xdg-email";
// The helper's exit code for "no program found that could take the message".
inline constexpr int MailHelperFoundNoProgram = 3;

struct MailRunResult {
    bool started = false; // false: the helper program could not be run at all
    bool crashed = false;
    int exitCode = 0;
};

// Runs the helper with an argument list (never through a shell) and waits for it to end; the
// windows go on painting meanwhile but take no input.
MailRunResult RunMailProgram(const QStringList& arguments);

// The seam that lets tests watch the hand-over.
using MailRunner =
    std::function<MailRunResult(const QString& program, const QStringList& arguments)>;

MailRunner& MailRunnerSlot();
using ScopedMailRunner = ScopedSeam<MailRunner, MailRunnerSlot>;

} // namespace dravenholm::platform
