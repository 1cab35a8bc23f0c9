#pragma once
// Handing a message to the desktop's mail program: its compose window opens prefilled with
// what the parameter list gives, and the user completes and sends the message there.

#include "MailParameters.h"
#include "ScopedSeam.h"

#include <cstdint>

class QWidget;

namespace dravenholm {

// Hands the message to the mail program. While it runs, every visible, enabled window of the
// program is disabled; exactly those are enabled again afterwards, whatever happens.
// Result: 0 when the message was handed over. When no mail program could take it, the error
// box "Error while trying to send email" (caption "Error") is shown; the result is then 0
// when no mail program could be started at all (nothing was sent), otherwise the helper's
// non-zero exit code.
std::uint32_t SendEmail(QWidget* parent, const MailParameters& parameters);

} // namespace dravenholm
