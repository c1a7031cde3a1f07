/*
 * Lists the machine's network links and names their kind. read_links gathers names and flags from
 * getifaddrs, and classify_link then looks each name up under the sysfs directory to tell wifi,
 * mobile and wired links apart.
 */
#include "platform/linux/linux_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>

#include <algorithm>
#include <charconv>

#include "art/read_file.h"

namespace tapsums::linux_net {

namespace fs = std::filesystem;

namespace {

// A sysfs attribute's text (a few bytes), or empty.
std::string read_text(const fs::path& p) { return read_file(p, 4096).value_or(""); }

// Looks at the entry itself without following it, so a symlink counts even if its target can't be
// reached; an error counts as absent.
bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec)) && !ec;
}

}  // namespace

NetworkInterface classify_link(const fs::path& sysfs_net, const LinkState& link) {
    NetworkInterface out{link.name, link.name, (link.flags & IFF_UP) && (link.flags & IFF_RUNNING)};
    if (link.flags & IFF_LOOPBACK) return out;
    const fs::path dir = sysfs_net / link.name;
    // Virtual links (bridges, veth, tun, VPNs, VLANs) have no `device`: the kernel's own
    // mark of a link backed by hardware.
    const bool hardware = present(dir / "device");
    const std::string uevent = read_text(dir / "uevent");
    // Tested before the hardware check, so a wireless link without a `device` entry is still named
    // wifi.
    if (present(dir / "wireless") || present(dir / "phy80211") || uevent.find("DEVTYPE=wlan") != std::string::npos) {
        out.name = "wifi";
        return out;
    }
    if (!hardware) return out;
    // Stays -1 if the file is empty or not a number, which matches none of the types below.
    int type = -1;
    const std::string type_text = read_text(dir / "type");
    std::from_chars(type_text.data(), type_text.data() + type_text.size(), type);
    const bool wwan = uevent.find("DEVTYPE=wwan") != std::string::npos;
    // Comes before the Ethernet test, so a link marked wwan is mobile even if its type is
    // Ethernet.
    if (wwan || type == 519 /* ARPHRD_RAWIP */ || type == ARPHRD_NONE) {
        out.name = "mobile";
        return out;
    }
    if (type == ARPHRD_ETHER) out.display_name = "Local Area Connection";
    return out;
}

std::optional<std::vector<LinkState>> read_links() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return std::nullopt;
    std::vector<LinkState> links;
    for (ifaddrs* a = all; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // getifaddrs gives an entry per address, so a name can recur; its flags are merged into
        // one link.
        auto it = std::find_if(links.begin(), links.end(), [&](const LinkState& l) { return l.name == a->ifa_name; });
        if (it == links.end()) {
            links.push_back({a->ifa_name, a->ifa_flags});
        } else {
            it->flags |= a->ifa_flags;
        }
    }
    freeifaddrs(all);
    return links;
}

std::optional<std::vector<NetworkInterface>> LinuxNetwork::list() {
    auto links = read_links();
    if (!links) return std::nullopt;
    std::vector<NetworkInterface> out;
    for (const auto& l : *links) out.push_back(classify_link(sysfs_, l));
    return out;
}

}  // namespace tapsums::linux_net
