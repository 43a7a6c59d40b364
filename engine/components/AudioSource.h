#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Plays a sound through the platform shell, which records it.
class AudioSource : public ClonedComponent<AudioSource> {
  public:
    // The sound's name; empty plays the object's name.
    std::string clip;
    // A muted source plays nothing.
    bool mute = false;

    void Play();
};

}  // namespace engine
