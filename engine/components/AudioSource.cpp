/*
 * Sends a sound name to the platform shell unless the source is muted.
 */
#include "engine/components/AudioSource.h"

#include "engine/core/Engine.h"

namespace engine {

void AudioSource::Play() {
    if (mute)
        return;
    Engine::current().services.shell->PlaySound(clip.empty() ? gameObject().name() : clip);
}

}  // namespace engine
