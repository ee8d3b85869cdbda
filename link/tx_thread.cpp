#include "link/tx_thread.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr size_t WRITE_CHUNK = 4096;

}  // namespace

TxThread::TxThread(int fd) : fd_(fd), fifo_(std::make_unique<ByteFifo>()) {
    thread_.start([this] { run(); });
}

bool TxThread::send(const uint8_t* bytes, size_t n) {
    if (!byte_fifo_put(*fifo_, bytes, n)) return false;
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

// Waits for the far end to take each part; a port that fails loses the rest.
void TxThread::write_out(const uint8_t* bytes, size_t n) {
    for (size_t done = 0; done < n && thread_.running();) {
        const ssize_t w = write(fd_, bytes + done, n - done);
        if (w > 0)
            done += size_t(w);
        else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            wait_fd_or_wake(fd_, POLLOUT, thread_.wake());
        else if (w == 0 || errno != EINTR)
            return;
    }
}
