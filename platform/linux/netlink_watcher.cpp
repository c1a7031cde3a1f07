/*
 * Listens for kernel link and address messages on a thread of its own. The constructor opens the
 * socket and an eventfd and then starts the thread; run() sleeps in poll() on both until a message
 * arrives or the destructor signals the eventfd. A setup failure leaves error_ set and no thread
 * running.
 */
#include "platform/linux/netlink_watcher.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace tapsums::linux_net {

NetlinkWatcher::NetlinkWatcher(std::function<void()> on_change) : on_change_(std::move(on_change)) {
    sock_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (sock_ < 0) {
        error_ = std::string("netlink socket: ") + std::strerror(errno);
        return;
    }
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (bind(sock_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        error_ = std::string("netlink bind: ") + std::strerror(errno);
        close(sock_);
        sock_ = -1;
        return;
    }
    stop_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_ < 0) {
        error_ = std::string("eventfd: ") + std::strerror(errno);
        close(sock_);
        sock_ = -1;
        return;
    }
    // Started last, because run() reads both descriptors without a lock.
    thread_ = std::thread([this] { run(); });
}

NetlinkWatcher::~NetlinkWatcher() {
    if (thread_.joinable()) {
        // Writing to the eventfd makes it readable, which wakes poll() and ends run(). The
        // descriptors are closed only after the join, since the thread uses them until then.
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = write(stop_, &one, sizeof one);
        thread_.join();
    }
    if (stop_ >= 0) close(stop_);
    if (sock_ >= 0) close(sock_);
}

void NetlinkWatcher::run() {
    // Aligned because the bytes are read in place as nlmsghdr structures.
    alignas(nlmsghdr) char buf[16384];
    for (;;) {
        pollfd fds[2] = {{sock_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked before the socket, so stopping doesn't wait for queued messages to be handled.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) {
            if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
            continue;
        }
        // Drain everything queued: one notice per burst.
        bool changed = false;
        // The socket is non-blocking, so recv() fails with EAGAIN once the queue is empty and the
        // loop ends.
        for (;;) {
            const ssize_t n = recv(sock_, buf, sizeof buf, 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                if (errno == ENOBUFS) changed = true;  // messages were lost: something changed
                break;
            }
            if (n == 0) break;
            int len = int(n);
            // One datagram can carry several messages; NLMSG_NEXT steps to the next and reduces
            // len.
            for (auto* h = reinterpret_cast<nlmsghdr*>(buf); NLMSG_OK(h, len); h = NLMSG_NEXT(h, len)) {
                switch (h->nlmsg_type) {
                    case RTM_NEWLINK:
                    case RTM_DELLINK:
                    case RTM_NEWADDR:
                    case RTM_DELADDR: changed = true; break;
                    default: break;
                }
            }
        }
        if (changed && on_change_) on_change_();
    }
}

}  // namespace tapsums::linux_net
