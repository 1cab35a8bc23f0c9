#pragma once
// Message boxes behind one seam. The program asks through these functions; normally a
// modal QMessageBox answers, and tests install a handler that answers at once (and can fail
// the test when a box appears that it did not expect).

#include "ScopedSeam.h"

#include <QString>

#include <functional>

class QWidget;

namespace dravenholm::platform {

enum class BoxKind { Information, Confirmation, Error, SaveChanges };
enum class BoxAnswer { Ok, Yes, No, Save, Discard, Cancel };

struct BoxRequest {
    BoxKind kind;
    QString title;
    QString text;
};

using BoxHandler = std::function<BoxAnswer(const BoxRequest&)>;

// Information box: title "Information", one "OK" button.
void ShowInformation(const QString& text);
// Confirmation box: title "Confirm", buttons Yes and No. True on Yes.
bool AskConfirmation(const QString& text);
// Question before unsaved work is closed: title "Confirm", buttons Save, Discard and Cancel
// (Esc and the title bar's close button are Cancel). Save, Discard or Cancel.
BoxAnswer AskSaveChanges(const QString& text);
// Error box with the given title (the program's name when none is given), one "OK" button.
void ShowError(const QString& text, const QString& title = QString());

// While this lives (a window's first show), boxes that need no answer do not come up at once:
// they wait until `window` is on the screen and then come up over it, in the order they were
// asked. A question is asked at once.
class BoxesAfterShow {
public:
    explicit BoxesAfterShow(QWidget* window);
    ~BoxesAfterShow();
    BoxesAfterShow(const BoxesAfterShow&) = delete;
    BoxesAfterShow& operator=(const BoxesAfterShow&) = delete;
};
// True while a box is open or waiting to come up.
bool BoxesPending();

// Replaces the modal boxes while it lives; the previous handler comes back afterwards.
BoxHandler& BoxHandlerSlot();
using ScopedBoxHandler = ScopedSeam<BoxHandler, BoxHandlerSlot>;

} // namespace dravenholm::platform
