// The mobile advertising service, as the app uses it. No call reports an outcome; every
// call returns at once, whether or not the service is supported or was started.
#pragma once

#include <string>

namespace tapsums {

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool supported() = 0;
    virtual void start(const std::string& app_id) = 0;
    virtual void set_child_directed(bool yes) = 0;
    virtual void show_banner_bottom_centre() = 0;
    virtual void remove_banner() = 0;
    // Loads a full-screen advertisement and shows it as soon as it has loaded.
    virtual void load_fullscreen(const std::string& unit_id, bool show_when_loaded) = 0;
};

}  // namespace tapsums
