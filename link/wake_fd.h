#pragma once

// An eventfd that one thread signals and another waits on with poll(): how a
// blocked link thread is told to stop or to look again. Safe from any thread.
class WakeFd {
public:
    WakeFd();
    ~WakeFd();
    WakeFd(const WakeFd&) = delete;
    WakeFd& operator=(const WakeFd&) = delete;

    int fd() const { return fd_; }
    void signal();
    void drain();

private:
    int fd_;
};

// Blocks until fd has one of the events or the wake is signalled (which it
// drains). Returns fd's events, 0 when only the wake fired. fd < 0 waits on the
// wake alone.
short wait_fd_or_wake(int fd, short events, WakeFd& wake);
