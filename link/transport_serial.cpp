// Serial transport: a receive thread fills its ring, a send thread empties its
// queue into the port; the main thread never waits on the port.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "link/link_config.h"
#include "link/rx_thread.h"
#include "link/serial_port.h"
#include "link/transport_backend.h"
#include "link/transport_serial.h"
#include "link/tx_thread.h"

namespace {

constexpr size_t SERIAL_READ_MAX = 256;
constexpr size_t SERIAL_CHUNK = 320;

// Bytes the port holds; -1 once it went away (hung up, or the device was removed).
ssize_t read_port(int fd, uint8_t* buf, size_t size) {
    const ssize_t n = read(fd, buf, size);
    if (n > 0) return n;
    return n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
}

struct SerialLink {
    explicit SerialLink(int port) : fd(port), rx(port, SERIAL_READ_MAX, read_port), tx(port) {}
    ~SerialLink() {
        rx.stop();
        tx.stop();
        close(fd);
    }

    int fd;
    RxThread rx;
    TxThread tx;
    bool refusing = false;  // sends are being dropped
};

// None without a port, also once the port went away: nothing is sent or taken then.
std::unique_ptr<SerialLink> serial;

void serial_close() { serial.reset(); }

void serial_open() {
    serial_close();
    const char* name = link_config.serial_port.c_str();
    const int fd = serial_port_open(name, link_config.serial_speed);
    if (fd < 0) {
        std::printf("open serial port '%s' fail\r\n", name);
        return;
    }
    serial = std::make_unique<SerialLink>(fd);
    std::printf("open serial port '%s' success!\r\n", name);
}

bool port_open() { return serial != nullptr; }

bool serial_can_send() { return port_open() && !serial->rx.gone(); }

// A far end that stops reading fills the queue; what does not fit is dropped,
// told once per stall (a stall ends when the queue is down to half).
void serial_send(const uint8_t* bytes, size_t n) {
    if (!serial_can_send()) return;
    if (serial->tx.send(bytes, n)) {
        if (serial->tx.queued() < BYTE_FIFO_SIZE / 2) serial->refusing = false;
        return;
    }
    if (!serial->refusing) std::printf("serial port not taking data: sends dropped\r\n");
    serial->refusing = true;
}

size_t serial_receive(uint8_t* out, size_t max, bool* more) {
    if (!port_open()) return 0;
    const size_t n = serial->rx.take(out, max);
    *more = serial->rx.count() > 0;
    if (n == 0 && serial->rx.gone()) serial.reset();
    return n;
}

}  // namespace

bool link_serial_port_open() { return port_open(); }

size_t link_serial_send_queued() { return port_open() ? serial->tx.queued() : 0; }

const TransportOps serial_transport{serial_open, serial_close, serial_send, serial_can_send, serial_receive, SERIAL_CHUNK};
