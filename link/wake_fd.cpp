/*
 * Wraps a non-blocking eventfd counter: signals add to it and one read resets it, so signals sent
 * before a wait are kept and collapse into one wake-up.
 */
#include "link/wake_fd.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

WakeFd::WakeFd() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WakeFd::~WakeFd() {
    if (fd_ >= 0) close(fd_);
}

void WakeFd::signal() {
    const uint64_t one = 1;
    // A full counter refuses the write but stays non-zero, so the waiter still wakes.
    ssize_t ignored = write(fd_, &one, sizeof one);
    (void)ignored;
}

void WakeFd::drain() {
    uint64_t count;
    ssize_t ignored = read(fd_, &count, sizeof count);
    (void)ignored;
}

short wait_fd_or_wake(int fd, short events, WakeFd& wake) {
    pollfd p[2] = {{wake.fd(), POLLIN, 0}, {fd, events, 0}};
    while (poll(p, fd >= 0 ? 2 : 1, -1) < 0 && errno == EINTR) {
    }
    if (p[0].revents) wake.drain();
    return fd >= 0 ? p[1].revents : 0;
}
