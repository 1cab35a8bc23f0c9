#pragma once
// The desktop's logout or shutdown, as the session manager announces it to the program.

#include <functional>

class QObject;

namespace dravenholm::platform {

// While `context` lives, `commit` runs when the desktop session is about to end. `mayAsk` tells
// whether the session manager lets the program ask the user now; without that, the program
// must neither ask nor wait. A false answer (only heeded when asking was allowed) asks the
// session manager to cancel the logout.
void OnSessionEnding(QObject* context, std::function<bool(bool mayAsk)> commit);

} // namespace dravenholm::platform
