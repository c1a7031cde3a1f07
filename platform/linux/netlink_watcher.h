// Watches the kernel's routing netlink (link and IPv4/IPv6 address groups) on a
// background thread, and calls `on_change` on that thread once per burst of link or
// address messages. `on_change` must be safe to call from another thread (the app's
// pushes an SDL event, which the event loop turns into the change notice).
//
// If the socket cannot be opened, no notice ever comes and error() says why. The
// destructor stops the thread and waits for it.
#pragma once

#include <functional>
#include <string>
#include <thread>

namespace tapsums::linux_net {

class NetlinkWatcher {
public:
    explicit NetlinkWatcher(std::function<void()> on_change);
    ~NetlinkWatcher();
    NetlinkWatcher(const NetlinkWatcher&) = delete;
    NetlinkWatcher& operator=(const NetlinkWatcher&) = delete;

    bool running() const { return thread_.joinable(); }
    const std::string& error() const { return error_; }

private:
    void run();

    std::function<void()> on_change_;
    int sock_ = -1;
    int stop_ = -1;  // eventfd that ends the thread
    std::string error_;
    std::thread thread_;
};

}  // namespace tapsums::linux_net
