#include "link/tx_thread.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr size_t WRITE_CHUNK = 4096;

// Writes what the descriptor takes without waiting. A descriptor that fails
// counts as having taken everything: the rest is lost.
size_t write_some(int fd, const uint8_t* bytes, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t w = write(fd, bytes + done, n - done);
        if (w > 0)
            done += size_t(w);
        else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        else if (w == 0 || errno != EINTR)
            return n;
    }
    return done;
}

}  // namespace

TxThread::TxThread(int fd) : fd_(fd), fifo_(std::make_unique<ByteFifo>()) {
    thread_.start([this] { run(); });
}

bool TxThread::send(const uint8_t* bytes, size_t n) {
    // Only send() raises unsent_: at 0 the thread holds nothing, so order is kept.
    const size_t direct = unsent_.load() == 0 ? write_some(fd_, bytes, n) : 0;
    if (direct == n) return true;
    unsent_ += n - direct;
    if (!byte_fifo_put(*fifo_, bytes + direct, n - direct)) {
        unsent_ -= n - direct;
        return false;
    }
    thread_.wake().signal();
    return true;
}

void TxThread::run() {
    pthread_setname_np(pthread_self(), "link-tx");
    uint8_t chunk[WRITE_CHUNK];
    while (thread_.running()) {
        const size_t n = byte_fifo_take(*fifo_, chunk, sizeof chunk);
        if (n == 0)
            wait_fd_or_wake(-1, 0, thread_.wake());
        else
            write_out(chunk, n);
    }
}

// Waits for the far end to take each part.
void TxThread::write_out(const uint8_t* bytes, size_t n) {
    for (size_t done = 0; thread_.running();) {
        const size_t w = write_some(fd_, bytes + done, n - done);
        done += w;
        unsent_ -= w;
        if (done == n) return;
        wait_fd_or_wake(fd_, POLLOUT, thread_.wake());
    }
}
