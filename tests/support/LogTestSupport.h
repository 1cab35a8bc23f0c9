#pragma once
// Readable failure messages for Qt strings in the results-log tests, and their small helpers.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"';
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            *out << char(c.unicode());
        else
            *out << "\\u{" << std::hex << unsigned(c.unicode()) << std::dec << '}';
    }
    *out << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            *out << ", ";
        PrintTo(list.at(i), out);
    }
    *out << '}';
}

// Puts a stand-in mail helper (or none) first on PATH while it lives; the stand-in records
// its arguments, NUL-separated, and ends with the given code.
class StandInMailHelper {
public:
    explicit StandInMailHelper(int exitCode, bool present = true) : savedPath_(qgetenv("PATH")) {
        if (present) {
            const QString script = dir_.filePath("xdg-email");
            QFile file(script);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" +
                       record().toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Without the stand-in, PATH holds only an empty folder: no mail helper at all.
        qputenv("PATH", present ? (dir_.path().toUtf8() + ":/usr/bin:/bin") : dir_.path().toUtf8());
    }
    ~StandInMailHelper() { qputenv("PATH", savedPath_); }

    QString record() const { return dir_.filePath("arguments"); }
    QStringList arguments() const {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList list = QString::fromUtf8(file.readAll()).split(QChar(0));
        list.removeLast(); // after the last separator
        return list;
    }

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};
