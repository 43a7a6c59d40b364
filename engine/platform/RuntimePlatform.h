#pragma once

namespace engine {

// The player the game runs in, numbered as the phone players number themselves.
enum class RuntimePlatform { IPhonePlayer = 8, Android = 11, LinuxPlayer = 13 };

}  // namespace engine
