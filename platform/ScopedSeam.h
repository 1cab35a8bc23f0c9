#pragma once
// A test seam: a process-wide slot (a handler standing in for a modal dialog or the desktop, or
// a folder) that a test fills while an object of this type lives. The value the slot had
// before comes back when it goes. Plain C++, so that any layer can declare its seams with it.
//
//     OpenHandler& OpenHandlerSlot();                       // the slot, in the seam's unit
//     using ScopedOpenHandler = ScopedSeam<OpenHandler, OpenHandlerSlot>;

#include <utility>

namespace dravenholm::platform {

template <typename T, T& (*Slot)()> class ScopedSeam {
public:
    explicit ScopedSeam(T value) : previous_(std::exchange(Slot(), std::move(value))) {}
    ~ScopedSeam() { Slot() = std::move(previous_); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    T previous_;
};

} // namespace dravenholm::platform
