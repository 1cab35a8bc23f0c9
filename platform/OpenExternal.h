#pragma once
// Opening a document or a web address in the desktop's own program, behind a seam that tests
// replace (recording the address and answering success or failure).

#include "ScopedSeam.h"

#include <QString>

#include <functional>

namespace dravenholm::platform {

// A bare host name ("www.example.com") gets "https://"; a path to an existing file opens as a
// file. Returns at once, without waiting for the desktop's opener: false when no opener could
// be started. `failedLater`, when given, runs afterwards in the GUI thread if the opener that
// was started ends reporting that it could not open the target.
bool OpenDocumentOrAddress(const QString& target, std::function<void()> failedLater = {});

// The URL that OpenDocumentOrAddress hands on for a target.
QString NormalizedTarget(const QString& target);

using OpenHandler = std::function<bool(const QString& url)>;

OpenHandler& OpenHandlerSlot();
using ScopedOpenHandler = ScopedSeam<OpenHandler, OpenHandlerSlot>;

} // namespace dravenholm::platform
