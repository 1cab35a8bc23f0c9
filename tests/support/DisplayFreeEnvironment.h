#pragma once
// The environment a test starts a program in when it must meet no window system: the test's
// own, without any display or forced Qt platform, in one locale for numbers and messages alike.

#include <QProcessEnvironment>
#include <QString>

namespace dravenholm::testsupport {

inline QProcessEnvironment DisplayFreeEnvironment(const QString& locale, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_NUMERIC", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
}

} // namespace dravenholm::testsupport
