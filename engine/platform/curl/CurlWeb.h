#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/WebClient.h"

namespace engine {

// Web requests on libcurl's multi interface: Get only queues the transfer and Poll moves
// every transfer on without waiting, so the main thread never blocks on the network.
class CurlWeb final : public WebClient {
  public:
    struct Options {
        // Time to set up the connection, and for the whole request, in milliseconds.
        long connectTimeoutMs = 10'000;
        long totalTimeoutMs = 30'000;
        // Redirects followed before the request fails.
        long maxRedirects = 5;
        // A longer answer fails instead of filling memory.
        long long maxResponseBytes = 64LL * 1024 * 1024;
        // Proxy to use: unset follows the usual proxy variables, "" goes direct.
        std::optional<std::string> proxy;
        std::string userAgent = "dressup";
    };

    CurlWeb();
    explicit CurlWeb(Options options);
    // Requests still running end with an error.
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    // Text requests may use http and https; image requests also file, for local pictures.
    std::shared_ptr<WebRequest> Get(const std::string& url, WebRequest::Kind kind) override;
    // Moves the transfers on and completes those that finished.
    void Poll() override;

    // Requests not done yet.
    size_t pending() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
