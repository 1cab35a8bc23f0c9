#pragma once
// One running copy per user. The copy that starts first takes a lock file in a folder private
// to the user and later answers on a local socket beside it; a copy that finds the lock taken
// asks the running copy to bring its window forward and ends.
//
// The lock is taken atomically, so copies started at the same moment still leave exactly one
// running, and a lock left behind by a copy that crashed does not stop the next start.

#include <QString>

#include <functional>

class QWidget;

namespace dravenholm::platform {

// The name the program passes to AlreadyRunning.
inline constexpr const char* InstanceBlockName = "Dravenholm6798412480871247";

// The requests a later copy sends to the running copy. Bring forward: restore the window when
// it is minimised, raise it and activate it. Quick convert: the same, and then show the text
// that follows (UTF-8, up to MaxQuickConvertBytes, ended by a line feed) in quick convert.
// Anything else received on the channel is ignored.
inline constexpr const char* BringForwardRequest = "DRAVENHOLM RAISE 1\n";
inline constexpr const char* QuickConvertRequest = "DRAVENHOLM QUICK 1 ";
inline constexpr int MaxQuickConvertBytes = 4096;

// What the running copy does with a quick-convert request's text.
using QuickConvertHandler = std::function<void(const QString& text)>;

// The folder of the lock file and of the channel: the user's runtime folder; where that cannot
// be used (missing, not private, not writable, or too deep for a socket name), a folder of our
// own, private to the user, in the temporary folder. Empty when neither can be used.
QString InstanceFolder();
// The channel's full name in InstanceFolder(): the block name and the user name.
QString InstanceChannelName(const QString& blockName);

// Call first, before the application object, any window or any file of the program exists.
// False: this copy goes on starting; it holds one of `copiesAllowed` places until it ends
// (unless InstanceRuleFailure() says the rule could not be set up).
// True: `copiesAllowed` copies already run; the request to bring the running copy's window
// forward has been sent (when the running copy could be reached within a few seconds) and
// this copy must end at once with exit code 0.
// With `quickConvert` not empty, the request asks for quick convert with that text (line
// breaks become spaces; a longer text is cut at MaxQuickConvertBytes).
bool AlreadyRunning(const QString& blockName, int copiesAllowed,
                    const QString& quickConvert = QString());

// After AlreadyRunning returned false: empty when this copy holds its place; otherwise why
// the one-copy rule could not be set up (no private folder could take the lock). The program
// then reports this text and ends rather than run beside another copy.
QString InstanceRuleFailure();

// In the running copy, once `window` exists: answer later copies by bringing it forward, and
// hand the text of a quick-convert request to `quickConvert`. The channel closes with the
// application object. Returns false when it could not be opened (the program then runs on,
// but a later copy cannot raise it).
bool AnswerOtherCopies(QWidget* window, QuickConvertHandler quickConvert = {});

// The request a later copy sends: bring forward, or quick convert with `text`.
QByteArray InstanceRequest(const QString& quickConvert);

// Restores `window` when it is minimised, shows it, raises and activates it.
void BringWindowForward(QWidget* window);

} // namespace dravenholm::platform
