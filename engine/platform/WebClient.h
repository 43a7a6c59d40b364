#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Routine.h"

namespace engine {

class Texture;

// One GET request, answered later on the main thread.
class WebRequest {
  public:
    enum class Kind { Text, Image };

    std::string url;
    Kind kind = Kind::Text;
    bool isDone = false;
    std::string error;  // empty on success
    long responseCode = 0;
    std::string text;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Texture> texture;  // image requests: the decoded picture

    bool ok() const { return isDone && error.empty(); }
};

// Web requests; the engine polls it once per frame before it resumes routines.
class WebClient {
  public:
    virtual ~WebClient() = default;
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, WebRequest::Kind kind) = 0;
    virtual void Poll() = 0;
};

// co_await on a request waits until it is done.
inline WaitUntil operator co_await(const std::shared_ptr<WebRequest>& r) {
    return WaitUntil([r] { return r->isDone; });
}

}  // namespace engine
