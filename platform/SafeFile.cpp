/*
 * Implements the writer: open() picks a QSaveFile for a missing or regular target, or a plain
 * QFile for a special target allowed write-through. write() loops over partial writes, and
 * commit() either commits the save file or closes the plain file and checks its error. fail()
 * records the reason and discards a save file's temporary content. Calls go open, any number of
 * writes, then commit.
 */
#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dravenholm::platform {

SafeFileWriter::SafeFileWriter(const QString& path, SpecialTarget special)
    : path_(path), special_(special) {}

SafeFileWriter::~SafeFileWriter() {
    cancel();
}

// Returns false so that each step can end with return fail(...).
bool SafeFileWriter::fail(const QString& reason) {
    failed_ = true;
    error_ = reason;
    if (auto* saveFile = dynamic_cast<QSaveFile*>(file_.get()))
        saveFile->cancelWriting();
    return false;
}

bool SafeFileWriter::open() {
    const QFileInfo target(path_);
    if (target.exists() && !target.isFile()) {
        if (target.isDir())
            return fail(QStringLiteral("It is a folder."));
        if (special_ == SpecialTarget::Refuse)
            return fail(QStringLiteral("It is not a regular file."));
        file_ = std::make_unique<QFile>(path_);
    } else {
        file_ = std::make_unique<QSaveFile>(path_);
    }
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file_->errorString());
    return true;
}

bool SafeFileWriter::write(std::string_view bytes) {
    if (failed_ || !file_ || !file_->isOpen())
        return false;
    qint64 done = 0;
    const auto size = qint64(bytes.size());
    // Example: 10 bytes, a first write taking 6 and a second taking 4; a step of 0 or -1 fails at
    // once instead of looping forever.
    while (done < size) {
        const qint64 step = file_->write(bytes.data() + done, size - done);
        if (step <= 0)
            return fail(file_->errorString());
        done += step;
    }
    return true;
}

bool SafeFileWriter::commit() {
    if (failed_ || !file_ || !file_->isOpen())
        return false;
    if (auto* saveFile = dynamic_cast<QSaveFile*>(file_.get())) {
        if (!saveFile->commit())
            return fail(saveFile->errorString());
    } else {
        file_->close();
        if (file_->error() != QFileDevice::NoError)
            return fail(file_->errorString());
    }
    // With file_ gone, a later write or commit returns false and the destructor's cancel does
    // nothing.
    file_.reset();
    return true;
}

void SafeFileWriter::cancel() {
    if (auto* saveFile = dynamic_cast<QSaveFile*>(file_.get()))
        saveFile->cancelWriting();
    file_.reset();
}

bool WriteFileSafely(const QString& path, std::string_view bytes, QString* error) {
    SafeFileWriter writer(path);
    // Short-circuits, so nothing is written when open fails.
    const bool written = writer.open() && writer.write(bytes) && writer.commit();
    if (!written && error)
        *error = writer.errorString();
    return written;
}

} // namespace dravenholm::platform
