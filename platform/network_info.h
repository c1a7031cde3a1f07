// The device's network interfaces and a notice when they change.
//
// `list()` may return no list at all (the platform could not read one). The change
// listener is called on the event-loop thread, one notice at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tapsums {

struct NetworkInterface {
    std::string name;
    std::string display_name;
    bool active = false;
};

class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;
    virtual std::optional<std::vector<NetworkInterface>> list() = 0;
    // Replaces the change listener; an empty function removes it.
    virtual void set_change_listener(std::function<void()> fn) = 0;
};

}  // namespace tapsums
