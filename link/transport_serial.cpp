// Serial transport: a receive thread fills the byte ring; sends are written
// out in full before link_send returns.
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <thread>

#include "link/app_clock.h"
#include "link/byte_fifo.h"
#include "link/link_config.h"
#include "link/serial_port.h"
#include "link/transport_backend.h"
#include "link/transport_serial.h"

namespace {

constexpr int SERIAL_WAIT_MS = 100;
constexpr int SERIAL_WRITE_STALL_MS = 1000;
constexpr size_t SERIAL_READ_MAX = 256;
constexpr size_t SERIAL_CHUNK = 320;

struct SerialLink {
    int fd = -1;
    std::atomic<bool> running{true};
    std::atomic<bool> gone{false};  // set by the thread when the port went away
    ByteFifo fifo;
    std::thread thread;
};

std::unique_ptr<SerialLink> serial;

bool would_wait() { return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK; }

// Reads what the port holds; false once the port went away.
bool read_port(SerialLink& link) {
    uint8_t chunk[SERIAL_READ_MAX];
    const ssize_t n = read(link.fd, chunk, sizeof chunk);
    if (n > 0) {
        byte_fifo_put(link.fifo, chunk, size_t(n));
        app_wake();
        return true;
    }
    return n < 0 && would_wait();  // 0: hung up; EIO: device removed
}

void receive_loop(SerialLink* link) {
    while (link->running.load(std::memory_order_acquire)) {
        pollfd p{link->fd, POLLIN, 0};
        const int rc = poll(&p, 1, SERIAL_WAIT_MS);
        if (rc < 0 && errno != EINTR) break;
        if (rc <= 0) continue;
        if (p.revents & POLLIN) {
            if (!read_port(*link)) break;
        } else if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            break;
        }
    }
    link->gone.store(true, std::memory_order_release);
    app_wake();
}

// Joins the thread and closes the port; the context stays, without a port.
void release_port() {
    serial->running.store(false, std::memory_order_release);
    if (serial->thread.joinable()) serial->thread.join();
    if (serial->fd >= 0) close(serial->fd);
    serial->fd = -1;
}

void serial_close() {
    if (!serial) return;
    release_port();
    serial.reset();
}

void serial_open() {
    serial_close();
    const char* name = link_config.serial_port.c_str();
    const int fd = serial_port_open(name, link_config.serial_speed);
    if (fd < 0) {
        std::printf("open serial port '%s' fail\r\n", name);
        return;
    }
    serial = std::make_unique<SerialLink>();
    serial->fd = fd;
    serial->thread = std::thread(receive_loop, serial.get());
    std::printf("open serial port '%s' success!\r\n", name);
}

bool port_open() { return serial && serial->fd >= 0; }

void serial_send(const uint8_t* bytes, size_t n) {
    if (!port_open() || serial->gone.load(std::memory_order_acquire)) return;
    for (size_t done = 0; done < n;) {
        const ssize_t w = write(serial->fd, bytes + done, n - done);
        if (w > 0) {
            done += size_t(w);
            continue;
        }
        if (w < 0 && !would_wait()) return;
        pollfd p{serial->fd, POLLOUT, 0};
        if (poll(&p, 1, SERIAL_WRITE_STALL_MS) == 0) return;  // the other end stopped reading
    }
}

size_t serial_receive(uint8_t* out, size_t max) {
    if (!port_open()) return 0;
    const size_t n = byte_fifo_take(serial->fifo, out, max);
    if (n == 0 && serial->gone.load(std::memory_order_acquire)) release_port();
    return n;
}

}  // namespace

bool link_serial_port_open() { return port_open(); }

const TransportOps serial_transport{serial_open, serial_close, serial_send, serial_receive, SERIAL_CHUNK};
