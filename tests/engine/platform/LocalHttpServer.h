#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

// A tiny HTTP server on 127.0.0.1 and an ephemeral port, answering GET requests from a table
// of paths on a thread of its own. Unknown paths get a 404.
class LocalHttpServer {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;  // sent as Location when not empty
        bool silent = false;   // accept the connection, read the request, never answer
    };

    explicit LocalHttpServer(std::map<std::string, Answer> routes);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;

  private:
    void Serve();
    void Respond(int connection);

    std::map<std::string, Answer> routes_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> silent_;  // connections held open unanswered
    std::thread thread_;
};

}  // namespace engine::test
