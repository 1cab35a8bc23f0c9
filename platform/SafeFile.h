#pragma once
// Writing a file safely: the new content goes to a temporary file beside the target, written
// unbuffered so that every short or failed write is seen at once (a buffered write could fail
// unseen in the final flush and put a cut-short file in place), and replaces the target only
// once it is complete. Whatever fails or is cancelled, the previous file stays as it was.

#include <QString>

#include <memory>
#include <string_view>

class QFileDevice;

namespace dravenholm::platform {

// What to do with a target that exists but is no regular file (a device, a pipe): such a
// target cannot be replaced.
enum class SpecialTarget {
    Refuse,       // open() fails
    WriteThrough, // written to directly, as a program writing to it expects
};

class SafeFileWriter {
public:
    explicit SafeFileWriter(const QString& path, SpecialTarget special = SpecialTarget::Refuse);
    ~SafeFileWriter(); // cancels what was not committed
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool open();
    // Writes all of the bytes, taking partial writes in turn; false as soon as a write makes
    // no progress. After a failure nothing more is written and commit() fails.
    bool write(std::string_view bytes);
    // Puts the new file in place of the old one.
    bool commit();
    // Drops the new content; the old file stays.
    void cancel();

    // Why the last step failed, in the platform's words.
    QString errorString() const { return error_; }

private:
    bool fail(const QString& reason);

    QString path_;
    SpecialTarget special_;
    std::unique_ptr<QFileDevice> file_;
    bool failed_ = false;
    QString error_;
};

// The whole content in one go; false (with the reason in `error` when given) on failure.
bool WriteFileSafely(const QString& path, std::string_view bytes, QString* error = nullptr);

} // namespace dravenholm::platform
