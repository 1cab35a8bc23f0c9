/*
 * Checks that SafeFileWriter and WriteFileSafely replace a file's content only when a write is
 * committed. A write that fails, one that is cancelled and one whose writer is destroyed
 * uncommitted must each leave the previous content and no extra file in the folder. FileSizeLimit
 * forces that failure by lowering RLIMIT_FSIZE for its lifetime. A folder, a device and a path
 * under a missing folder are refused, while WriteThrough lets a device be written directly.
 */
#include "SafeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <string>
#include <sys/resource.h>

using namespace dravenholm::platform;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every write past `bytes` fails while it lives, as on a full disk.
class FileSizeLimit {
public:
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. The old handler is kept so the destructor can put it back.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tight = saved_;
        tight.rlim_cur = bytes;
        // The tests check set() before relying on the limit.
        set_ = ::setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    bool set() const { return set_; }

private:
    void (*handler_)(int);
    rlimit saved_{};
    bool set_ = false;
};

} // namespace

TEST(SafeFile, AFailedOrCancelledWriteLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    ASSERT_TRUE(WriteFileSafely(path, "previous content\n"));
    const std::string chunk(4096, 'x');

    {
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        bool written = true;
        {
            // With 4096-byte chunks, two writes reach 8192 bytes and fit, but the third would
            // reach 12288, past 10000. That write fails, and the loop stops there.
            FileSizeLimit limit(10000);
            ASSERT_TRUE(limit.set());
            for (int i = 0; i < 4 && written; ++i)
                written = writer.write(chunk);
        }
        EXPECT_FALSE(written) << "the write past the limit is seen at once";
        // The limit's scope has already ended, so this refusal comes from the writer's own failed
        // state, not from the limit.
        EXPECT_FALSE(writer.write("more")) << "nothing is written after a failure";
        EXPECT_FALSE(writer.commit());
        EXPECT_FALSE(writer.errorString().isEmpty());
    }
    EXPECT_EQ(contentOf(path), "previous content\n");

    {
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(chunk));
        writer.cancel();
        EXPECT_FALSE(writer.commit());
    }
    {
        // Destroyed at the end of this scope without commit or cancel.
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(writer.write(chunk)); // dropped: never committed
    }
    EXPECT_EQ(contentOf(path), "previous content\n");
    // QDir::Hidden also counts dot-files, so a hidden temporary would be seen too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left behind";

    // The explicit length of 11 keeps the embedded NUL, which a plain C string would cut at "new".
    ASSERT_TRUE(WriteFileSafely(path, std::string_view("new\0content", 11)));
    EXPECT_EQ(contentOf(path), QByteArray("new\0content", 11));
}

TEST(SafeFile, TargetsThatCannotBeReplaced) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteFileSafely(dir.path(), "x", &error));
    EXPECT_EQ(error, "It is a folder.");
    EXPECT_FALSE(WriteFileSafely("/dev/null", "x", &error));
    EXPECT_EQ(error, "It is not a regular file.");
    EXPECT_FALSE(WriteFileSafely(dir.filePath("missing/data.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // WriteThrough writes the device in place, where WriteFileSafely refused it above.
    SafeFileWriter device("/dev/null", SpecialTarget::WriteThrough);
    EXPECT_TRUE(device.open() && device.write("written through") && device.commit());
}
