// The device's network interfaces on Linux: the links from getifaddrs, each classified by
// what sysfs says of it.
//
// A wireless link (sysfs `wireless` or `phy80211`) is reported with the name "wifi", a
// cellular (wwan) link with the name "mobile", each keeping its kernel name as display
// name; a wired Ethernet device (ARPHRD_ETHER with a real `device`) keeps its kernel name
// and has the display name "Local Area Connection". Loopback and virtual links keep their
// kernel name as both. A link is active while it is up and running.
//
// Threading: list() and the listener run on the event-loop thread; the change notices
// come from a NetlinkWatcher, whose owner hands them to that thread (notify_change).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/network_info.h"

namespace tapsums::linux_net {

// A link as getifaddrs reports it: its kernel name and its IFF_* flags.
struct LinkState {
    std::string name;
    unsigned flags = 0;
};

// `sysfs_net` is the folder that holds one entry per link (normally /sys/class/net).
NetworkInterface classify_link(const std::filesystem::path& sysfs_net, const LinkState& link);

// Every link that getifaddrs knows, once each, in its order; empty if it fails.
std::optional<std::vector<LinkState>> read_links();

class LinuxNetwork : public NetworkInfo {
public:
    explicit LinuxNetwork(std::filesystem::path sysfs_net = "/sys/class/net") : sysfs_(std::move(sysfs_net)) {}

    std::optional<std::vector<NetworkInterface>> list() override;
    void set_change_listener(std::function<void()> fn) override { listener_ = std::move(fn); }
    // Runs the change listener, if any (on the event-loop thread).
    void notify_change() {
        if (listener_) listener_();
    }

private:
    std::filesystem::path sysfs_;
    std::function<void()> listener_;
};

}  // namespace tapsums::linux_net
