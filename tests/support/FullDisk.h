#pragma once
// A full disk for tests of failed writes: while a FullDisk lives, the process may write no
// more than `bytes` bytes into any file (writes beyond fail with EFBIG instead of raising
// SIGXFSZ). The limit and the signal's handling come back when it goes, however the test ends.

#include <csignal>

#include <sys/resource.h>

namespace dravenholm::testsupport {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0)
            return;
        rlimit tight = previous_;
        tight.rlim_cur = bytes;
        armed_ = ::setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~FullDisk() {
        if (armed_)
            ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False when the limit could not be set (the test should stop there).
    bool armed() const { return armed_; }

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
    bool armed_ = false;
};

} // namespace dravenholm::testsupport
