#include "link/transport.h"

#include <algorithm>

#include "link/app_clock.h"

#include "link/link_config.h"
#include "link/link_trace.h"
#include "link/transport_backend.h"

namespace {

// Large enough for the biggest chunk of any transport (TCP reads up to 1024).
constexpr size_t RECEIVE_BUFFER_SIZE = 1024;

const TransportOps* opened = nullptr;
LinkOpenTimes open_times;
bool sent_since_open = false;

const TransportOps* ops_for(int type) {
    switch (type) {
        case LINK_SERIAL:
            return &serial_transport;
        case LINK_UDP:
            return &udp_transport;
        case LINK_TCP:
            return &tcp_transport;
        default:
            return nullptr;  // none, refused
    }
}

// The open transport while link_config.type still names it; a refused device
// (type 5) silences the link without closing anything.
const TransportOps* active() {
    const TransportOps* ops = ops_for(link_config.type);
    return ops == opened ? ops : nullptr;
}

}  // namespace

RxQueue& rx_queue() {
    static RxQueue queue(RX_QUEUE_SIZE);
    return queue;
}

void link_open() {
    link_close();
    opened = ops_for(link_config.type);
    if (opened) opened->open();
    open_times.opened = open_times.first_send = std::chrono::steady_clock::now();
    sent_since_open = false;
}

void link_close() {
    if (opened) opened->close();
    opened = nullptr;
}

void link_send(const uint8_t* bytes, size_t n) {
    const TransportOps* ops = active();
    if (!ops) return;
    ops->send(bytes, n);
    if (!sent_since_open) {
        open_times.first_send = std::chrono::steady_clock::now();
        sent_since_open = true;
    }
    if (link_config.trace_tx) link_trace("S: ", bytes, n);
}

bool link_can_send() {
    const TransportOps* ops = active();
    return ops && ops->can_send();
}

LinkOpenTimes link_open_times() { return open_times; }

int link_poll() {
    const TransportOps* ops = active();
    if (!ops) return 0;
    static uint8_t staging[RECEIVE_BUFFER_SIZE];
    // Only what the queue has room for: the rest waits in the transport, nothing is dropped.
    RxQueue& queue = rx_queue();
    const size_t room = std::min(ops->chunk, queue.capacity() - queue.count());
    bool more = false;
    const size_t n = ops->receive(staging, room, &more);
    if (n == 0) return 0;
    // Bytes left behind: run the next round at once, not after the loop's wait.
    if (more) app_wake();
    if (link_config.trace_rx) link_trace("R: ", staging, n);
    queue.push(staging, n);
    return int(n);
}
