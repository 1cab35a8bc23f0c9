#pragma once
// The desktop clipboard.

#include <QString>

namespace dravenholm::platform {

// Puts the text on the clipboard as plain text and, when `html` is not empty, as rich text.
void SetClipboardText(const QString& text, const QString& html = QString());

} // namespace dravenholm::platform
