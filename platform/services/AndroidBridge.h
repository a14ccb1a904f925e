// The way to Android's own objects. No other platform has one. Any operation may throw a std::exception.
#pragma once

#include <memory>
#include <string>

namespace services {

class AndroidBridge {
 public:
  class PackageManager {
   public:
    virtual ~PackageManager() = default;
    // Whether there is such an intent, as there is for every installed app.
    virtual bool getLaunchIntentForPackage(const std::string& packageName) = 0;
  };

  class Activity {
   public:
    virtual ~Activity() = default;
    virtual std::shared_ptr<PackageManager> getPackageManager() = 0;
  };

  virtual ~AndroidBridge() = default;
  virtual std::shared_ptr<Activity> CurrentActivity() = 0;
};

}  // namespace services
