#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

// A live picture from one of the device's cameras.
class DeviceCamera {
  public:
    virtual ~DeviceCamera() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual const std::string& deviceName() const = 0;
    // The texture the camera paints into; refreshed every frame while playing.
    virtual std::shared_ptr<Texture> texture() const = 0;
    virtual void Refresh() = 0;
};

class DeviceCameras {
  public:
    struct Device {
        std::string name;
        bool isFrontFacing = false;
    };
    virtual ~DeviceCameras() = default;
    virtual std::vector<Device> devices() const = 0;
    virtual std::shared_ptr<DeviceCamera> Open(const std::string& deviceName, int width, int height,
                                               int fps) = 0;
};

}  // namespace engine
