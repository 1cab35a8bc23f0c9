#pragma once
// Opening a document or a web address in the desktop's own program, behind a seam that tests
// replace (recording the address and answering success or failure).

#include "ScopedSeam.h"

#include <QString>

#include <functional>

namespace dravenholm::platform {

// A bare host name ("www.example.com") gets "https://"; a path to an existing file opens as a
// file. False when no program could open it.
bool OpenDocumentOrAddress(const QString& target);

// The URL that OpenDocumentOrAddress hands on for a target.
QString NormalizedTarget(const QString& target);

using OpenHandler = std::function<bool(const QString& url)>;

OpenHandler& OpenHandlerSlot();
using ScopedOpenHandler = ScopedSeam<OpenHandler, OpenHandlerSlot>;

} // namespace dravenholm::platform
